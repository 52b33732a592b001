#pragma once
// A listener: a callable bound to a target object and one of its methods, with the parameter
// shape of the channel it goes on. Two listeners are equal when they have the same target and
// the same method, so a listener built again from the same object and method finds the
// registration to remove.
//
// Raising is on hot paths (GOLD_CHANGE fires on every sale): a call goes through one function
// pointer and nothing is allocated, except for the owner-bound callables of Bind.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace listener_detail {

// One address per bound class: methods of two classes may have the same pointer bytes.
template <class T>
inline constexpr char kClassTag = 0;
inline constexpr char kFreeFunctionTag = 0;
inline constexpr char kKeyedTag = 0;

// Itanium-ABI member function pointers are two words (address or vtable slot, this-adjustment).
inline constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

}  // namespace listener_detail

template <class... Args>
class Listener {
 public:
  // The empty listener: channels skip it when raised.
  Listener() = default;

  // `target` is kept as a pointer to the class that declares `method`, so a listener built from a
  // derived pointer equals one built from a base pointer to the same object.
  template <class T, class C>
  Listener(T* target, void (C::*method)(Args...)) {
    static_assert(std::is_base_of_v<C, T>, "the method is not one of the target's");
    BindMethod<C>(static_cast<C*>(target), method);
  }
  template <class T, class C>
  Listener(const T* target, void (C::*method)(Args...) const) {
    static_assert(std::is_base_of_v<C, T>, "the method is not one of the target's");
    BindMethod<const C>(static_cast<const C*>(target), method);
  }

  Listener(void (*function)(Args...)) {  // NOLINT: a function converts like a delegate would
    if (!function) return;
    StoreBytes(function);
    type_ = &listener_detail::kFreeFunctionTag;
    invoke_ = [](const Listener& self, Args... args) {
      void (*f)(Args...);
      std::memcpy(&f, self.method_, sizeof(f));
      f(std::forward<Args>(args)...);
    };
  }

  // A callable that is no member function (a lambda capturing what it needs), bound to an owner
  // object. Equality is then the same owner and the same key; the key tells apart several
  // callables of one owner.
  template <class F>
  static Listener Bind(const void* owner, std::uintptr_t key, F function) {
    static_assert(std::is_invocable_r_v<void, F&, Args...>, "callable does not fit this listener");
    Listener l;
    l.target_ = const_cast<void*>(owner);
    l.type_ = &listener_detail::kKeyedTag;
    l.StoreBytes(key);
    l.function_ = std::make_shared<F>(std::move(function));
    l.invoke_ = [](const Listener& self, Args... args) {
      (*static_cast<F*>(self.function_.get()))(std::forward<Args>(args)...);
    };
    return l;
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  // Calling the empty listener is a programming error; channels test it first.
  void operator()(Args... args) const { invoke_(*this, std::forward<Args>(args)...); }

  // The bound object (the owner for Bind), or null for a free function or the empty listener.
  const void* target() const { return target_; }

  friend bool operator==(const Listener& a, const Listener& b) {
    return a.target_ == b.target_ && a.type_ == b.type_ &&
           std::memcmp(a.method_, b.method_, listener_detail::kMethodBytes) == 0;
  }

 private:
  using Thunk = void (*)(const Listener&, Args...);

  template <class C, class M>
  void BindMethod(C* target, M method) {
    // A listener that could never be called safely is the empty one.
    if (!target || !method) return;
    StoreBytes(method);
    target_ = const_cast<std::remove_const_t<C>*>(target);
    type_ = &listener_detail::kClassTag<std::remove_const_t<C>>;
    invoke_ = [](const Listener& self, Args... args) {
      M m;
      std::memcpy(&m, self.method_, sizeof(m));
      (static_cast<C*>(self.target_)->*m)(std::forward<Args>(args)...);
    };
  }

  template <class V>
  void StoreBytes(const V& value) {
    static_assert(sizeof(V) <= listener_detail::kMethodBytes, "method pointer too wide");
    std::memcpy(method_, &value, sizeof(V));
  }

  void* target_ = nullptr;
  const void* type_ = nullptr;
  // The method pointer, function pointer or key; unused bytes stay zero so equality can compare
  // them all.
  alignas(void*) unsigned char method_[listener_detail::kMethodBytes] = {};
  Thunk invoke_ = nullptr;
  std::shared_ptr<void> function_;  // only for Bind
};

template <class T, class C, class... Args>
Listener(T*, void (C::*)(Args...)) -> Listener<Args...>;
template <class T, class C, class... Args>
Listener(const T*, void (C::*)(Args...) const) -> Listener<Args...>;
template <class... Args>
Listener(void (*)(Args...)) -> Listener<Args...>;
