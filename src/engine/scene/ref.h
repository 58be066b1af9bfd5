#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// A slot of the object table and the generation that its object had.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Handle&) const = default;
};

/// Anything that a Ref can point at: nodes, components, and plain objects whose callbacks must end with them.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Never used twice in a run.
    int InstanceId() const { return m_InstanceId; }
    Handle GetHandle() const { return m_Handle; }

private:
    Handle m_Handle;
    int m_InstanceId;
};

[[noreturn]] void FailEmptyRef(const std::type_info& pointerType);

/// A reference that reads empty once its target is destroyed, and throws when followed empty. It converts from and
/// to `T&`, so it can be passed wherever a reference is asked for. T may be incomplete where the Ref is only held,
/// and may be an interface that an Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : m_Target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            m_Handle = target->GetHandle();
        } else {
            m_Handle = dynamic_cast<const Object&>(*target).GetHandle();
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : m_Handle(other.GetHandle()), m_Target(other.Get()) {}

    /// Null when empty.
    T* Get() const { return m_Target && m_Handle.IsAlive() ? m_Target : nullptr; }
    Handle GetHandle() const { return m_Handle; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) FailEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }
    operator T&() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    Handle m_Handle;
    T* m_Target = nullptr;
};

/// Wraps a callback so that it does nothing once `owner` is gone. For callbacks handed to anything that outlives it.
template <class Function>
auto WhileAlive(const Object& owner, Function function) {
    return [handle = owner.GetHandle(), function](auto&&... args) {
        if (handle.IsAlive()) function(static_cast<decltype(args)>(args)...);
    };
}

}  // namespace engine
