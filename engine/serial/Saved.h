#pragma once
// Base of every saved class. A saved class declares its field table beside it (see Table.h), is registered by
// name (Registry.h), and is built blank by the reader: its default constructor must leave every saved member zero,
// false or empty, while the values a new object starts with belong to the class's own create path.
namespace engine::serial {

class Saved {
public:
    virtual ~Saved() = default;

    // Runs once the whole graph is read and its links are resolved, deepest objects first and the root last;
    // the place to recreate sub-objects that older data lacks.
    virtual void OnDeserialized() {}

protected:
    Saved() = default;
    Saved(const Saved&) = default;
    Saved& operator=(const Saved&) = default;
};

}  // namespace engine::serial
