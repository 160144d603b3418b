#pragma once

// Included ahead of every test file (tests/CMakeLists.txt): a failed comparison
// of texts shows the text itself, not the bytes of the object. Files built
// without Qt (the loadable test components) get nothing from it.
#if defined(__cplusplus) && __has_include(<QString>)
#include <gtest/gtest-printers.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }

// A text compared with a literal ("Caja Exacta"): Google Test shows a bare
// char pointer as its address unless the other side is a std::string, so the
// literal says what it holds here too.
namespace testing::internal {
#define TREMALO_LITERAL_COMO_TEXTO(Caracter, Otro)                                             \
  template <>                                                                                  \
  class FormatForComparison<Caracter*, Otro> {                                                 \
   public:                                                                                     \
    static std::string Format(Caracter* v) { return v ? '"' + std::string(v) + '"' : "NULL"; } \
  }
TREMALO_LITERAL_COMO_TEXTO(char, QString);
TREMALO_LITERAL_COMO_TEXTO(const char, QString);
TREMALO_LITERAL_COMO_TEXTO(char, QByteArray);
TREMALO_LITERAL_COMO_TEXTO(const char, QByteArray);
#undef TREMALO_LITERAL_COMO_TEXTO
}  // namespace testing::internal
#endif
