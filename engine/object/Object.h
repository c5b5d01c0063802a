#pragma once
// The base of everything the world owns and handles can point to: game objects and their components.
#include "engine/object/LifeTable.h"

namespace engine {

class Object {
public:
    Object() : id_(LifeTable::Acquire()) {}
    virtual ~Object() { LifeTable::Release(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // False once destroyed; the memory may outlive this by up to a frame, handles already read as empty.
    bool IsAlive() const { return LifeTable::IsAlive(id_); }

protected:
    void MarkDestroyed() { LifeTable::Release(id_); }

private:
    ObjectId id_;
};

}  // namespace engine
