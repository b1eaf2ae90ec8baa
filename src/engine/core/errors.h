// Where exceptions stop. One that escapes a routine or a callback is logged and reported, and the frame goes on;
// a FatalError ends the program with its message.
#pragma once

#include <exception>
#include <stdexcept>

namespace engine {

class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void ReportException(const std::exception_ptr& exception);

template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (...) {
    ReportException(std::current_exception());
  }
}

}  // namespace engine
