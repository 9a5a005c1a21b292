#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

/// What a routine waits for. Awaitables derive from this; they have constructors because g++ 12 destroys
/// aggregate and lambda temporaries in a `co_await` twice. To wait for a condition, loop over `NextFrame`.
class Wait {
 public:
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) noexcept {
    routine.promise().wait = this;
  }
  void await_resume() const noexcept {}

  /// Asked once a frame, from the frame after the wait began.
  virtual bool IsOver() { return true; }
  virtual bool IsForEndOfFrame() const { return false; }

 protected:
  Wait() = default;
  ~Wait() = default;
};

class NextFrame final : public Wait {
 public:
  NextFrame() {}
};

/// After this frame's drawing.
class EndOfFrame final : public Wait {
 public:
  EndOfFrame() {}
  bool IsForEndOfFrame() const override { return true; }
};

class WaitSeconds final : public Wait {
 public:
  explicit WaitSeconds(float seconds) : left(seconds) {}
  bool IsOver() override;

 private:
  float left;
};

class WaitRealSeconds final : public Wait {
 public:
  explicit WaitRealSeconds(float seconds) : left(seconds) {}
  bool IsOver() override;

 private:
  float left;
};

/// Work that spans frames, written as a coroutine and run by `Component::StartRoutine`. One routine may
/// `co_await` another. Take its parameters by value: they must outlive the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    Wait* wait = nullptr;
    Routine* inner = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<promise_type> outer) noexcept { outer.promise().inner = this; }
  void await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  }

 private:
  friend class RoutineRunner;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  /// Runs on to the next wait, which it returns; null at the end.
  Wait* Advance();

  std::coroutine_handle<promise_type> frame;
};

/// Names a started routine. It tests true while that runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit operator bool() const { return id.IsAlive(); }
  /// Harmless when it has ended. One that stops itself is freed at its next wait.
  void Stop();

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(Id id) : id(id) {}
  Id id;
};

}  // namespace engine
