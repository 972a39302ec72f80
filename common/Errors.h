#pragma once
#include <stdexcept>
#include <string>

// A file could not be opened, read, written or closed. The command that met it turns it into
// its own message; it never reaches the user as it is.
class AccessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text did not convert to the number or value it should hold.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What every command says when an archive cannot be opened, read or written.
inline constexpr const char* kAccessFailureText =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
