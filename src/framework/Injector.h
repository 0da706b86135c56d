#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace framework {

class Context;
class Actor;

// Context-wide singletons. A mapped class is made on its first injection and lives until the context
// goes; singletons may refer to each other in cycles because each is looked up when it is needed.
class Injector {
  public:
    explicit Injector(Context& context) : _context(context) {}
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <class T>
    void mapSingleton() {
        mapSingletonOf<T, T>();
    }

    // Maps T to a singleton of its subclass Impl: the injection of T makes and gives an Impl.
    template <class T, class Impl>
    void mapSingletonOf() {
        static_assert(std::is_base_of_v<T, Impl>, "the singleton must be a T");
        static_assert(std::is_default_constructible_v<Impl>, "singletons are made without arguments");
        _rows[typeid(T)] =
            Row{[] { return std::static_pointer_cast<void>(std::shared_ptr<T>(std::make_shared<Impl>())); },
                actorOf<T>(), nullptr};
    }

    // Maps an object that already exists (the context view, a platform service, a test double).
    template <class T>
    void mapValue(std::shared_ptr<T> value) {
        _rows[typeid(T)] = Row{nullptr, actorOf<T>(), std::static_pointer_cast<void>(value)};
        adopt(_rows[typeid(T)]);
    }

    template <class T>
    bool hasMapping() const {
        return _rows.contains(typeid(T));
    }

    template <class T>
    T& get() {
        return *static_cast<T*>(instance(typeid(T)));
    }

    template <class T>
    void unmap() {
        _rows.erase(typeid(T));
    }

  private:
    struct Row {
        std::function<std::shared_ptr<void>()> factory;
        std::function<Actor*(void*)> asActor;
        std::shared_ptr<void> value;
    };

    template <class T>
    static std::function<Actor*(void*)> actorOf() {
        if constexpr (std::is_base_of_v<Actor, T>) {
            return [](void* object) -> Actor* { return static_cast<T*>(object); };
        } else {
            return nullptr;
        }
    }

    void* instance(std::type_index type);
    void adopt(Row& row);

    Context& _context;
    std::unordered_map<std::type_index, Row> _rows;
    // Every singleton made, in order of creation; they are released in the reverse order.
    std::vector<std::shared_ptr<void>> _created;
};

}  // namespace framework
