/*
 * Converts between a Json tree and CBOR bytes. Decode runs in two passes: ScanCbor checks the
 * whole input and collects the numbered texts, then Expand builds the tree recursively through a
 * CborIn cursor. Expand relies on the scan for its bounds on counts, depth and memory, so it must
 * not run on bytes that haven't been scanned.
 */
#include "engine/serial/Cbor.h"

#include <string>

#include "engine/serial/CborIn.h"
#include "engine/serial/CborScan.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

// The names of a tagged value's parts, as the first format version's records keyed them.
std::vector<const char*> PartNames(std::uint64_t tag) {
    // The order of the names is the order of the parts in the tagged list, because Expand pairs
    // them by index.
    switch (tag) {
        case GraphFormat::DateTimeTag: return {"ticks", "kind"};
        case GraphFormat::DateTimeOffsetTag: return {"ticks", "offset"};
        case GraphFormat::Vector2Tag: return {"V2x", "V2y"};
        case GraphFormat::Vector3Tag: return {"V3x", "V3y", "V3z"};
        default: return {};
    }
}

// Recursion is bounded by the scan's depth limit, one level per list, record or tag.
Json Expand(CborIn& in) {
    switch (in.Peek()) {
        case CborIn::Kind::Unsigned: return in.Unsigned();
        case CborIn::Kind::Negative: return in.Negative();
        // Copied, because the cursor's text is only a view into the input bytes and the tree may
        // outlive them.
        case CborIn::Kind::Text: return std::string(in.Text());
        case CborIn::Kind::Boolean: return in.Bool();
        case CborIn::Kind::Float: return in.Float();
        case CborIn::Kind::Null: in.Null(); return nullptr;
        case CborIn::Kind::List: {
            const std::uint64_t count = in.List();
            Json list = Json::array();
            // The scan has already held this count against the bytes left and charged the budget
            // for a block of exactly this many elements.
            list.get_ref<Json::array_t&>().reserve(static_cast<std::size_t>(count));
            for (std::uint64_t i = 0; i < count; ++i) list.push_back(Expand(in));
            return list;
        }
        case CborIn::Kind::Record: {
            const std::uint64_t count = in.Record();
            Json record = Json::object();
            for (std::uint64_t i = 0; i < count; ++i) {
                // The key has to be read before the value, as the cursor only goes forward. If a
                // key comes twice, the later value replaces the earlier.
                std::string key(in.Text());
                record[key] = Expand(in);
            }
            return record;
        }
        case CborIn::Kind::Tag: break;
    }
    // Only tags get here, and not string references, which peek as Text and are resolved above.
    const std::uint64_t tag = in.Tag();
    Json inner = Expand(in);
    if (tag == GraphFormat::LinkTag) return {{GraphFormat::ReferenceKey, std::move(inner)}};
    if (tag == GraphFormat::DictionaryTag) return {{"dict", std::move(inner)}};
    const std::vector<const char*> names = PartNames(tag);
    // The list test comes first because the parts are then taken by index. A Vector2 tag on [1.0,
    // 2.0] becomes {"V2x": 1.0, "V2y": 2.0}.
    if (!inner.is_array() || inner.size() != names.size()) throw SerialError("corrupt data: a tagged value of the wrong shape");
    Json record = Json::object();
    for (std::size_t i = 0; i < names.size(); ++i) record[names[i]] = std::move(inner[i]);
    return record;
}

}  // namespace

std::vector<std::uint8_t> Cbor::Encode(const Json& value) { return Json::to_cbor(value); }

Json Cbor::Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits, MemoryBudget& budget) {
    if (bytes.size() > limits.maxBytes)
        throw SerialError("the data is " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                          std::to_string(limits.maxBytes));
    const std::vector<std::string_view> strings = ScanCbor(bytes, limits, budget);
    // Both the bytes and the strings are held as spans, so they must outlive the cursor.
    CborIn in(bytes, strings);
    return Expand(in);
}

}  // namespace engine::serial
