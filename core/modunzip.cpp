#include "core/modunzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <set>

#include "core/idioma.h"

namespace ModUnZip {

namespace {

QString gPrograma = QStringLiteral("unzip");

constexpr quint32 kFinDirectorio = 0x06054b50;
constexpr quint32 kEntradaDirectorio = 0x02014b50;
constexpr int kLargoFin = 22;
constexpr int kLargoEntrada = 46;
constexpr int kEsperaUnzipMs = 120000;

QString Danado() { return TextoIdioma(2704, "el archivo de la actualización está dañado."); }

quint16 L16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 L32(const char* p) { return qFromLittleEndian<quint32>(p); }

// Names the program folder must never take from an update: the database with
// its companion files, the data folder's pointer and the last backup.
bool Protegido(const QString& nombre) {
  static const std::set<QString> protegidos = {
      QStringLiteral("data.mdb"),     QStringLiteral("data.mdb-wal"),  QStringLiteral("data.mdb-shm"),
      QStringLiteral("data.mdb-journal"), QStringLiteral("data.mdb.lock"), QStringLiteral("qz.ini"),
      QStringLiteral("backup.dat")};
  return protegidos.count(nombre.toLower()) > 0;
}

QString Rechazo(const QString& nombre, const char* motivo, int codigo) {
  // A name of any length must not push the reason out of the message.
  const QString corto = nombre.size() > 60 ? nombre.left(28) + QStringLiteral("…") + nombre.right(28) : nombre;
  return TextoIdioma(2703, "el archivo de la actualización trae \"%1\", que no se puede instalar: %2")
      .arg(corto, TextoIdioma(codigo, motivo));
}

}  // namespace

void FijarPrograma(const QString& programa) {
  gPrograma = programa.isEmpty() ? QStringLiteral("unzip") : programa;
}

std::vector<EntradaZip> LeerEntradas(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) throw ErrorZip(Danado());
  const qint64 largo = f.size();
  if (largo < kLargoFin) throw ErrorZip(Danado());
  // The end record sits in the last 22 bytes plus a comment of up to 64 KiB.
  const qint64 cola = std::min<qint64>(largo, kLargoFin + 0xFFFF);
  f.seek(largo - cola);
  const QByteArray fin = f.read(cola);
  qint64 pos = -1;
  for (qint64 i = fin.size() - kLargoFin; i >= 0; --i)
    if (L32(fin.constData() + i) == kFinDirectorio) {
      pos = i;
      break;
    }
  if (pos < 0) throw ErrorZip(Danado());
  const char* e = fin.constData() + pos;
  const quint16 disco = L16(e + 4), discoDir = L16(e + 6), enDisco = L16(e + 8), total = L16(e + 10);
  const quint32 tam = L32(e + 12), inicio = L32(e + 16);
  const qint64 posFin = largo - cola + pos;
  // Archives split over disks or past the 4 GiB format are not updates.
  if (disco != 0 || discoDir != 0 || enDisco != total || total == 0xFFFF || inicio == 0xFFFFFFFF ||
      qint64(inicio) + tam > posFin)
    throw ErrorZip(Danado());
  f.seek(inicio);
  const QByteArray dir = f.read(tam);
  if (dir.size() != qint64(tam)) throw ErrorZip(Danado());

  std::vector<EntradaZip> r;
  qint64 p = 0;
  for (int i = 0; i < total; ++i) {
    if (p + kLargoEntrada > dir.size() || L32(dir.constData() + p) != kEntradaDirectorio) throw ErrorZip(Danado());
    const char* c = dir.constData() + p;
    const quint16 banderas = L16(c + 8);
    const quint16 nNombre = L16(c + 28), nExtra = L16(c + 30), nComent = L16(c + 32);
    const quint32 atributos = L32(c + 38);
    if (p + kLargoEntrada + nNombre + nExtra + nComent > dir.size()) throw ErrorZip(Danado());
    const QByteArray bytes(c + kLargoEntrada, nNombre);
    EntradaZip en;
    // Bit 11: the name is UTF-8; otherwise the old code page, whose first
    // half is ASCII, which is all the checks look at.
    en.nombre = (banderas & 0x0800) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    if (bytes.contains('\0')) throw ErrorZip(Danado());
    en.carpeta = en.nombre.endsWith(QLatin1Char('/')) || en.nombre.endsWith(QLatin1Char('\\'));
    const quint32 modo = atributos >> 16;  // the Unix mode, where the archive keeps one
    en.enlace = (modo & 0170000) == 0120000;
    en.cifrada = banderas & 0x0001;
    r.push_back(en);
    p += kLargoEntrada + nNombre + nExtra + nComent;
  }
  return r;
}

QStringList RevisarEntradas(const std::vector<EntradaZip>& entradas) {
  QStringList nombres;
  for (const EntradaZip& e : entradas) {
    const QString n = e.nombre;
    if (n.isEmpty()) throw ErrorZip(Danado());
    if (n.startsWith(QLatin1Char('/')) || n.startsWith(QLatin1Char('\\')) ||
        (n.size() >= 2 && n.at(1) == QLatin1Char(':')))
      throw ErrorZip(Rechazo(n, "tiene una ruta absoluta.", 2705));
    const QStringList partes = n.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    if (partes.contains(QStringLiteral("..")))
      throw ErrorZip(Rechazo(n, "sale de la carpeta del programa.", 2706));
    if (e.enlace) throw ErrorZip(Rechazo(n, "es un enlace.", 2707));
    if (e.cifrada) throw ErrorZip(Rechazo(n, "está protegido con contraseña.", 2708));
    if (e.carpeta) continue;
    const QString base = partes.isEmpty() ? n : partes.last();
    if (Protegido(base)) throw ErrorZip(Rechazo(n, "reemplazaría los datos del salón.", 2709));
    if (!nombres.contains(base)) nombres << base;
  }
  if (nombres.isEmpty()) throw ErrorZip(Danado());
  return nombres;
}

void DescomprimirZip(const QString& archivo, const QString& carpeta) {
  const QStringList nombres = RevisarEntradas(LeerEntradas(archivo));

  // A scratch folder beside the program's, so the files are moved, not copied.
  QTemporaryDir temporal(QDir(carpeta).filePath(QStringLiteral(".qzup-XXXXXX")));
  if (!temporal.isValid())
    throw ErrorZip(TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."));
  QProcess unzip;
  unzip.setProgram(gPrograma);
  // Extract, quietly, overwriting, names without their folders; never a
  // question on the terminal (a password one included).
  unzip.setArguments({QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("-j"), QStringLiteral("-C"),
                      QDir::toNativeSeparators(archivo), QStringLiteral("-d"), temporal.path()});
  unzip.setStandardInputFile(QProcess::nullDevice());
  unzip.start();
  if (!unzip.waitForStarted())
    throw ErrorZip(TextoIdioma(2711, "no se encontró el programa unzip: instálelo para actualizar."));
  if (!unzip.waitForFinished(kEsperaUnzipMs)) {
    unzip.kill();
    unzip.waitForFinished();
    throw ErrorZip(Danado());
  }
  // 0: done; 1: done with warnings. Anything else: the archive is damaged.
  if (unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() > 1) throw ErrorZip(Danado());

  // Only the plain files the table of contents announced are moved in.
  const QFileInfoList hechos =
      QDir(temporal.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& i : hechos)
    if (i.isSymLink() || !i.isFile() || !nombres.contains(i.fileName())) throw ErrorZip(Danado());
  for (const QFileInfo& i : hechos) {
    const QString destino = QDir(carpeta).filePath(i.fileName());
    QFile::remove(destino);
    if (!QFile::rename(i.absoluteFilePath(), destino))
      throw ErrorZip(TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."));
  }
}

}  // namespace ModUnZip
