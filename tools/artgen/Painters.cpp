/*
 * Looks up a painter by name in a registry that is filled once, on the first call, and then never
 * changed, so returned references stay valid; an unknown name throws.
 */
#include <stdexcept>

#include "ArtContext.h"

namespace artgen {

const Painter& painterNamed(const std::string& name) {
    static const PainterRegistry registry = [] {
        PainterRegistry r;
        addUiPainters(r);
        addMonsterPainter(r);
        addHeroPainter(r);
        addPortraitPainters(r);
        addPropPainters(r);
        addScenePainters(r);
        addEffectPainters(r);
        return r;
    }();
    const auto it = registry.find(name);
    if (it == registry.end()) throw std::runtime_error("no painter named " + name);
    return it->second;
}

}  // namespace artgen
