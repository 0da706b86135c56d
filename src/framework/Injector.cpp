#include "framework/Injector.h"

#include "framework/Actor.h"
#include "framework/EventType.h"

namespace framework {

Injector::~Injector() {
    while (!_created.empty()) _created.pop_back();
}

void* Injector::instance(std::type_index type) {
    const auto found = _rows.find(type);
    if (found == _rows.end()) {
        throw std::logic_error("no injection mapping for " + EventType::dottedClassName(type.name()));
    }
    Row& row = found->second;
    if (!row.value) {
        row.value = row.factory();
        adopt(row);
    }
    return row.value.get();
}

void Injector::adopt(Row& row) {
    _created.push_back(row.value);
    // Stored before it is attached, so a singleton that asks for itself while attaching finds itself.
    if (row.asActor) row.asActor(row.value.get())->attach(_context);
}

}  // namespace framework
