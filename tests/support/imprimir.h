#pragma once

// Included ahead of every test file (tests/CMakeLists.txt): a failed comparison
// of texts shows the text itself, not the bytes of the object. Files built
// without Qt (the loadable test components) get nothing from it.
#if defined(__cplusplus) && __has_include(<QString>)
#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }
#endif
