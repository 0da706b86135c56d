#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

// A numeric property a tween can move: read and written through a getter and a setter. The target is the
// object the property belongs to; tweens can be killed by it.
class TweenProperty {
  public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    TweenProperty(const void* target, Getter get, Setter set)
        : _target(target), _get(std::move(get)), _set(std::move(set)) {}

    static TweenProperty of(float& value) {
        return {&value, [&value] { return static_cast<double>(value); },
                [&value](double v) { value = static_cast<float>(v); }};
    }
    static TweenProperty of(double& value) {
        return {&value, [&value] { return value; }, [&value](double v) { value = v; }};
    }

    // A property of an object through its member functions, e.g. of(image, &Image::alpha, &Image::setAlpha).
    template <class T, class G, class S>
    static TweenProperty of(T* object, G (T::*getter)() const, void (T::*setter)(S)) {
        return {object, [object, getter] { return static_cast<double>((object->*getter)()); },
                [object, setter](double v) { (object->*setter)(static_cast<S>(v)); }};
    }

    // The same for a shared-owned object, which the tween keeps alive while it exists; the members may
    // be those of a base class.
    template <class T, class B, class G, class S>
    static TweenProperty of(const std::shared_ptr<T>& object, G (B::*getter)() const, void (B::*setter)(S)) {
        static_assert(std::is_base_of_v<B, T>, "the members must be the object's own");
        return {object.get(), [object, getter] { return static_cast<double>((object.get()->*getter)()); },
                [object, setter](double v) { (object.get()->*setter)(static_cast<S>(v)); }};
    }

    const void* target() const { return _target; }
    double get() const { return _get(); }
    void set(double value) const { _set(value); }

  private:
    const void* _target;
    Getter _get;
    Setter _set;
};

// One property of a tween step with where it goes: to an absolute value, or by an amount relative to its
// value when the step begins.
struct TweenTarget {
    TweenProperty property;
    double value;
    bool relative;
};

inline TweenTarget to(TweenProperty property, double value) {
    return {std::move(property), value, false};
}
inline TweenTarget by(TweenProperty property, double amount) {
    return {std::move(property), amount, true};
}

}  // namespace platform
