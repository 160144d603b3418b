#include "staff/modprint.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <optional>

#include "core/globales.h"
#include "platform/rutas.h"
#include "platform/vb.h"
#include "staff/codigobarras.h"

namespace modPrint {

namespace {

// The report being written: its lines gathered, then the file written whole
// beside its name and renamed over it.
class Informe {
 public:
  explicit Informe(const QString& nombre) : nombre_(nombre) {
    if (!NombreValido(nombre)) throw ErrorInforme(QStringLiteral("nombre de informe no válido: ") + nombre);
  }

  void EscribirLinea(const QString& texto) {
    datos_ += Latin1(texto);
    datos_ += "\r\n";
  }
  // Several lines in a row.
  void Lineas(std::initializer_list<const char*> lineas) {
    for (const char* l : lineas) EscribirLinea(QString::fromLatin1(l));
  }
  // A cell: its opening text, the value (escaped), its closing text.
  void Celda(const char* abre, const QString& valor, const char* cierra) {
    EscribirLinea(QString::fromLatin1(abre) + Escapar(valor) + QString::fromLatin1(cierra));
  }

  void Principio(const char* titulo) { Principio(QString::fromLatin1(titulo), {}); }
  // The title line given whole, and lines of the head after it (a style).
  void Principio(const QString& titulo, const QStringList& cabeza) {
    Lineas({"<html>", "<head>"});
    EscribirLinea(titulo);
    Lineas({"<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>"});
    for (const QString& l : cabeza) EscribirLinea(l);
    Lineas({"</head>", "", "<body>"});
  }

  // The last lines, and the file in its place.
  void Cerrar() {
    Lineas({"</body>", "</html>"});
    const QString ruta = RutaInforme(nombre_);
    // A report shows the business (an employee's pay among them): owner-only,
    // as the database beside it, from its first byte.
    rutas::CarpetaPrivada(QFileInfo(ruta).absolutePath());
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(datos_) != datos_.size() || !f.commit())
      throw ErrorInforme(QStringLiteral("no se pudo escribir ") + ruta + QStringLiteral(": ") + f.errorString());
  }

 private:
  QString nombre_;
  QByteArray datos_;
};

constexpr const char* kTituloQZ = "<title>QZ Reports</title>";
constexpr const char* kTabla = "<table width='800' border='0'>";
constexpr const char* kTablaMarco = "<table width='800' frame='border' rules='groups' border='0'>";

// Cells: opening and closing texts.
constexpr const char* kTituloA = "<td><p><PRE><center><b><font size='5' face='Arial'>";
constexpr const char* kTituloC = "</font></b></center></PRE></p></td>";
constexpr const char* kEncabA = "<td><b><font size='4' face='Arial'>";
constexpr const char* kEncabC = "</font></b></td>";
constexpr const char* kEncabDerA = "<td><b><font size='4' face='Arial'><p align='right'>";
constexpr const char* kEncabDerC = "</p></font></b></td>";
constexpr const char* kCuerpoA = "<td><font size='3' face='Arial'>";
constexpr const char* kCuerpoC = "</font></td>";
constexpr const char* kAzulA = "<td><font size='3' face='Arial' color='#0000FF'>";
constexpr const char* kCuerpoDerA = "<td><font size='3' face='Arial'><p align='right'>";
constexpr const char* kCuerpoDerC = "</p></font></td>";
constexpr const char* kChicaA = "<td><font size='1' face='Arial'>";
constexpr const char* kChicaC = "</font></td>";
constexpr const char* kChicaDerA = "<td><font size='1' face='Arial'><p align='right'>";
constexpr const char* kChicaDerC = "</p></font></td>";
constexpr const char* kPieA = "<td><center><b><font size='4' face='Arial'><p align='right'>";
constexpr const char* kPieC = "</p></font></b></center></td>";
constexpr const char* kCodigoA = "<div class='codigo'>";
constexpr const char* kTextoA = "<div class='texto'>";
constexpr const char* kDivC = "</div>";

QString Texto(int n) { return Idioma.value(n); }

QString CeldaDe(const Tabla& t, int fila, int col) {
  if (fila < 0 || fila >= static_cast<int>(t.size())) return {};
  return t[fila].value(col);
}

// A title of one cell.
void Titulo(Informe& f, const QString& texto) {
  f.Lineas({kTabla, "<tr>"});
  f.Celda(kTituloA, texto, kTituloC);
  f.Lineas({"</tr>", "</table>"});
}

// The heading of a group of the billing listing: its date and its status.
void Grupo(Informe& f, const QString& fecha, const QString& status) {
  f.Lineas({kTabla, "<tr>"});
  f.Celda(kEncabA, fecha, kEncabC);
  f.Celda(kEncabDerA, Texto(267) + QChar(' ') + status, kEncabDerC);
  f.Lineas({"</tr>", "</table>"});
}

// A ticket of the billing listing: its head, its row and the table of its
// lines as the ticket store holds them.
void Ticket(Informe& f, const QStringList& fila) {
  f.Lineas({kTabla, "<tr>"});
  f.Celda(kCuerpoA, QStringLiteral("--------------------"), kCuerpoC);
  f.Celda(kCuerpoA, QStringLiteral("--------------------------------------------------------------"), kCuerpoC);
  f.Celda(kCuerpoDerA, QStringLiteral("-------------------"), kCuerpoDerC);
  f.Celda(kCuerpoDerA, QStringLiteral("-------------------"), kCuerpoDerC);
  f.Lineas({"</tr>"});

  // The ticket number is the grid's text read as a number, bound as a value.
  const bd::Recordset rs = BdReportes.OpenRecordset(
      QStringLiteral("SELECT Emp, TipoServ, Descrip, CantComp, Descuento, Precio, DuracServ, FPago FROM tblFact "
                     "WHERE IdTReal = ? ORDER BY Item"),
      {static_cast<long long>(vb::Val(fila.value(0)))});
  f.Lineas({"<tr>"});
  f.Celda(kCuerpoA, fila.value(0), kCuerpoC);
  f.Celda(kAzulA, fila.value(2), kCuerpoC);
  f.Celda(kCuerpoDerA, Dinero(fila.value(3)), kCuerpoDerC);
  f.Celda(kCuerpoDerA, rs.Vacio() ? QString() : rs.ValorEn(0, 7).Texto(), kCuerpoDerC);
  f.Lineas({"</tr>"});

  f.Lineas({kTablaMarco, "<tbody>", "<tr>"});
  f.Celda(kChicaA, Texto(230), kChicaC);
  f.Celda(kChicaA, Texto(576), kChicaC);
  f.Celda(kChicaA, Texto(577), kChicaC);
  f.Celda(kChicaDerA, Texto(578), kChicaDerC);
  f.Celda(kChicaDerA, QStringLiteral("% ") + Texto(34), kChicaDerC);
  f.Celda(kChicaDerA, Texto(579), kChicaDerC);
  f.Celda(kChicaDerA, Texto(580), kChicaDerC);
  f.Lineas({"</tr>"});
  for (int r = 0; r < rs.RecordCount(); ++r) {
    f.Lineas({"<tr>"});
    for (int c = 0; c < 3; ++c) f.Celda(kChicaA, rs.ValorEn(r, c).Texto(), kChicaC);
    f.Celda(kChicaDerA, rs.ValorEn(r, 3).Texto(), kChicaDerC);
    f.Celda(kChicaDerA, vb::Format(rs.ValorEn(r, 4).Num(), QStringLiteral("###0.00")) + QChar('%'), kChicaDerC);
    f.Celda(kChicaDerA, vb::Format(rs.ValorEn(r, 5).Num() * rs.ValorEn(r, 3).Num(), QStringLiteral("###0.00")),
            kChicaDerC);
    f.Celda(kChicaDerA, rs.ValorEn(r, 6).Texto(), kChicaDerC);
    f.Lineas({"</tr>"});
  }
  f.Lineas({"</tbody>", "</table>"});
}

// A row of the footer: its caption and its value.
void FilaPie(Informe& f, const QString& rotulo, const QString& valor) {
  f.Lineas({"<tr>"});
  f.Celda(kPieA, rotulo, kPieC);
  f.Celda(kPieA, valor, kPieC);
  f.Lineas({"</tr>"});
}

}  // namespace

bool NombreValido(const QString& nombre) { return rutas::NombreArchivoValido(nombre); }

QString RutaInforme(const QString& nombre) { return rutas::Nativa(CarpetaDatos + QChar('\\') + nombre); }

QString Escapar(const QString& valor) {
  QString r;
  r.reserve(valor.size());
  for (QChar c : valor) {
    switch (c.unicode()) {
      case '&':
        r += QStringLiteral("&amp;");
        break;
      case '<':
        r += QStringLiteral("&lt;");
        break;
      case '>':
        r += QStringLiteral("&gt;");
        break;
      case '"':
        r += QStringLiteral("&quot;");
        break;
      case '\'':
        r += QStringLiteral("&#39;");
        break;
      default:
        if (c.unicode() < 0x20)
          r += QStringLiteral("&#%1;").arg(c.unicode());
        else
          r += c;
    }
  }
  return r;
}

QByteArray Latin1(const QString& linea) {
  QByteArray r;
  r.reserve(linea.size());
  for (char32_t u : linea.toUcs4()) {
    if (u < 0x100)
      r += static_cast<char>(u);
    else
      r += "&#" + QByteArray::number(static_cast<quint32>(u)) + ';';
  }
  return r;
}

QString Dinero(const QString& texto) {
  return vb::IsNumeric(texto) ? vb::Format(vb::CDbl(texto), QStringLiteral("###0.00")) : texto;
}

void ImprimirEstad(const QString& nombre, const Tabla& grilla) {
  Informe f(nombre);
  bd::Uso uso(BdReportes);
  f.Principio(kTituloQZ);
  // The title is the name less its ending (".htm" of the proposed name); a
  // name too short to have one is the title whole.
  Titulo(f, nombre.size() > 4 ? nombre.left(nombre.size() - 4) : nombre);

  const int filas = static_cast<int>(grilla.size());
  // The tickets are grouped by date, and within a date by status.
  std::optional<QString> fechaGrupo;
  QString statusGrupo;
  for (int i = 1; i <= filas - 5; ++i) {
    const QStringList& fila = grilla[i];
    const QString fechaTexto = fila.value(1);
    const QDate d = vb::LeerFecha(fechaTexto);
    const QString fecha = d.isValid() ? d.toString(Qt::ISODate) : fechaTexto;
    if (fecha != fechaGrupo) {
      if (fechaGrupo) f.Lineas({"<br><br>"});
      Grupo(f, fechaTexto, fila.value(4));
      fechaGrupo = fecha;
      statusGrupo = fila.value(4);
    }
    if (fila.value(4) != statusGrupo) {
      f.Lineas({"<br><br>"});
      Grupo(f, fechaTexto, fila.value(4));
      statusGrupo = fila.value(4);
    }
    Ticket(f, fila);
  }

  f.Lineas({"</table>", "<br>", kTabla});
  const QString total = CeldaDe(grilla, filas - 1, 3);
  FilaPie(f, Texto(581), CeldaDe(grilla, filas - 1, 2));
  // The sub-total and the tax as the listing shows them: the sums of the
  // lines' own parts.
  FilaPie(f, Texto(659) + QChar(':'), Dinero(CeldaDe(grilla, filas - 3, 3)));
  FilaPie(f, Texto(658) + QChar(':'), Dinero(CeldaDe(grilla, filas - 2, 3)));
  FilaPie(f, Texto(582), Dinero(total));
  f.Lineas({"</table>"});
  f.Cerrar();
}

void ImprimirSueldos(const QString& nombre, const QString& desde, const QString& hasta, const QString& nick,
                     const Tabla& grilla) {
  QString encabezado = Texto(603);
  if (!nick.isEmpty()) {
    bd::Uso uso(BdReportes);
    const bd::Recordset rs = BdReportes.OpenRecordset(
        QStringLiteral("SELECT id, Nombre, Apellido FROM tblEmpleados WHERE nick = ?"), {nick});
    // An employee no longer on record keeps the nick the settlement shows.
    encabezado = rs.Vacio() ? nick
                            : rs.ValorEn(0, 0).Texto() + QStringLiteral(" - ") + rs.ValorEn(0, 1).Texto() + QChar(' ') +
                                  rs.ValorEn(0, 2).Texto();
  }
  Informe f(nombre);
  f.Principio(kTituloQZ);
  Titulo(f, encabezado);

  f.Lineas({kTabla, "<tr>"});
  f.Celda(kEncabA, Texto(207) + QChar(' ') + desde + QStringLiteral(" - ") + hasta, kEncabC);
  f.Lineas({"</tr>", "</table>", "<br>"});

  const int filas = static_cast<int>(grilla.size());
  auto fila = [&](int r) {
    f.Lineas({"<tr>"});
    f.Celda(kCuerpoA, CeldaDe(grilla, r, 0), kCuerpoC);
    for (int c = 1; c <= 3; ++c) f.Celda(kCuerpoDerA, Dinero(CeldaDe(grilla, r, c)), kCuerpoDerC);
    f.Lineas({"</tr>"});
  };
  f.Lineas({kTablaMarco, "<tbody>"});
  fila(0);
  f.Lineas({"<tr>", "<td><br></td>", "</tr>"});
  for (int r = 1; r <= filas - 3; ++r) fila(r);
  f.Lineas({"</tbody>", "</table>", "<br>", kTabla, "<tr>"});
  f.Celda(kPieA, Texto(601) + QChar(' ') + Dinero(CeldaDe(grilla, filas - 1, 1)), kPieC);
  f.Lineas({"</tr>", "<tr>"});
  f.Celda(kPieA, Texto(602) + QChar(' ') + Dinero(CeldaDe(grilla, filas - 1, 3)), kPieC);
  f.Lineas({"</tr>", "</table>"});
  f.Cerrar();
}

namespace {
// A length in centimetres as CSS writes it, to the hundredth of a
// millimetre: "0.6cm", "29.6cm".
QString Cm(double v) { return QString::number(std::round(v * 1000) / 1000, 'g', 10) + QStringLiteral("cm"); }
}  // namespace

void ImprimirEtiquetas(const QString& nombre, const HojaEtiquetas& hoja) {
  Informe f(nombre);
  const QString titulo = Texto(615).isEmpty() ? QStringLiteral("Etiquetas") : Texto(615);
  const QString ancho = Cm(hoja.ancho), alto = Cm(hoja.alto);
  // The page is the sheet: no browser margin, nothing scaled, every label
  // where the sheet's measures put it.
  f.Principio(
      QStringLiteral("<title>") + Escapar(titulo) + QStringLiteral("</title>"),
      {QStringLiteral("<style>"), QStringLiteral("@page { size: %1 %2; margin: 0; }").arg(ancho, alto),
       QStringLiteral("html, body { margin: 0; padding: 0; }"),
       QStringLiteral(".hoja { position: relative; width: %1; height: %2; overflow: hidden; }").arg(ancho, alto),
       QStringLiteral(".etiqueta { position: absolute; width: %1; height: %2; overflow: hidden; }")
           .arg(Cm(hoja.anchoEtiqueta), Cm(hoja.altoEtiqueta)),
       QStringLiteral(".codigo { position: absolute; left: 0; top: 0; width: 100%; height: 50%; "
                      "text-align: center; font-family: 'IDAutomationHC39M'; }"),
       QStringLiteral(".codigo svg { display: block; width: 100%; height: 100%; }"),
       QStringLiteral(".texto { position: absolute; left: 0; top: 50%; width: 100%; height: 50%; "
                      "overflow: hidden; text-align: center; white-space: nowrap; "
                      "font-family: Arial, sans-serif; font-size: 10pt; }"),
       QStringLiteral("</style>")});
  f.Lineas({"<div class='hoja'>"});
  for (const Etiqueta& e : hoja.etiquetas) {
    f.EscribirLinea(
        QStringLiteral("<div class='etiqueta' style='left: %1; top: %2'>").arg(Cm(e.izquierda), Cm(e.arriba)));
    // The bars drawn into the page: the bar-code font the sheet names is
    // seldom installed where it is opened or printed, and its letters
    // alone scan as nothing.
    const QString barras = CodigoBarras::Svg(e.codigo);
    if (barras.isEmpty())
      f.Celda(kCodigoA, e.codigo, kDivC);
    else
      f.EscribirLinea(QString::fromLatin1(kCodigoA) + barras + QString::fromLatin1(kDivC));
    f.Celda(kTextoA, e.texto, kDivC);
    f.Lineas({"</div>"});
  }
  f.Lineas({"</div>"});
  f.Cerrar();
}

}  // namespace modPrint
