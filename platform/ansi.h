// Text files the program keeps in the Windows ANSI code page (windows-1252):
// QZ.ini, the picker item files, help.xml.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ansi {

// Characters that windows-1252 cannot hold become '?', one per character.
QByteArray Codificar(const QString& texto);
QString Decodificar(const QByteArray& bytes);

// The same conversions done with our own table only (bytes 0x80-0x9F by the
// table, 0xA0-0xFF as Latin-1; the five bytes the code page leaves unassigned
// map to the control characters of the same number). Codificar and Decodificar
// use the system's converter when Qt has one and these otherwise.
QByteArray CodificarConTabla(const QString& texto);
QString DecodificarConTabla(const QByteArray& bytes);
bool HayConversorDelSistema();

// The first line of a file, up to the first CR or LF, nothing trimmed. A missing,
// unreadable or empty file gives "" (with *ok false when it could not be read).
QString LeerPrimeraLinea(const QString& rutaNativa, bool* ok = nullptr);

// Replaces the file by the lines, each followed by CR LF. The old file stays
// whole until the new one is completely written.
bool EscribirLineas(const QString& rutaNativa, const QStringList& lineas);

// Whole files.
bool LeerTexto(const QString& rutaNativa, QString* out);
bool EscribirTexto(const QString& rutaNativa, const QString& texto);

}  // namespace ansi
