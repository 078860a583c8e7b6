#pragma once
// The crash handler of the drawing engine and the runtime errors it names.
//
// Every public method of the drawing engine catches the runtime errors raised
// while it runs and hands them to Error_Crash::Crash with its location text
// ("Class:Method"); the handler writes a short report to "ERRORLOG" in the
// working folder, shows it in a message box and asks the application to quit.
// The failing method then ends with its failure value (false, 0, empty text or
// nothing).
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Error_Crash {

// The runtime-error family of the program. Each kind is named in the report;
// the handler tests them in the order declared here.
class RuntimeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  RuntimeException() : std::runtime_error("runtime error") {}
};
// A reference that holds no object was used.
class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  NilObjectException() : RuntimeException("nil object") {}
};
// An object was used as a class it does not belong to.
class IllegalCastException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  IllegalCastException() : RuntimeException("illegal cast") {}
};
// A recursion went too deep.
class StackOverflowException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  StackOverflowException() : RuntimeException("stack overflow") {}
};
// A value was of the wrong type.
class TypeMismatchException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  TypeMismatchException() : RuntimeException("type mismatch") {}
};
// An index lay outside its array or list.
class OutOfBoundsException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  OutOfBoundsException() : RuntimeException("out of bounds") {}
};
// The program was asked to end in the middle of an operation.
class EndException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  EndException() : RuntimeException("end") {}
};

// The name of the error's kind as the report writes it. Our own kinds come
// first, in the order above; the standard library's std::out_of_range and
// std::bad_cast count as out-of-bounds and illegal-cast errors; any other
// std::exception is a "RuntimeException"; no error at all is
// "UnknownException".
std::string KindName(const std::exception* error);

// The report as written into "ERRORLOG" (without the line end of the write)
// and as shown in the message box. CR is the character 13.
std::string LogText(const std::string& kind, const std::string& location);
std::string BoxText(const std::string& kind, const std::string& location);

// Whom the report asks to be sent to ("Report this to <Contact>!").
extern const char* const Contact;

// Writes "ERRORLOG" (replacing an earlier one), shows the report and asks the
// application to quit; then returns to its caller. When the log cannot be
// written the box and the quit still happen: a report nobody can read must not
// keep the program running in a broken state.
void Crash(const std::exception& error, const std::string& location);
// The same for a failure that carries no error object ("UnknownException").
void Crash(const std::string& location);

// Runs body(); a std::exception raised in it goes to Crash with the location,
// and `failure` is then returned. The form every public method of the drawing
// engine uses. The result has the body's type; the failure value is converted
// to it, never the other way round.
template <class R, class F>
std::invoke_result_t<F> Guard(const char* location, R failure, F&& body) {
  try {
    return std::forward<F>(body)();
  } catch (const std::exception& e) {
    Crash(e, location);
    return static_cast<std::invoke_result_t<F>>(failure);
  }
}

// The same for an operation without a result.
template <class F>
void Guard(const char* location, F&& body) {
  try {
    std::forward<F>(body)();
  } catch (const std::exception& e) {
    Crash(e, location);
  }
}

}  // namespace Error_Crash
