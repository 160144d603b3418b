#include "staff/frmestad.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmaguarde.h"
#include "core/frmcalend.h"
#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "core/funcsql_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "staff/facturacion.h"
#include "staff/grillas.h"
#include "staff/modprint_pantalla.h"

namespace {

constexpr double kAncho = 13005;  // twips
constexpr double kAlto = 6825;
constexpr int kColsLista = 5;
constexpr int kColsDetalle = 8;
constexpr int kFilasDiseno = 30;
constexpr int kColDescuento = 4;
constexpr int kColImporte = 5;
const int kEncabLista[kColsLista] = {591, 303, 592, 593, 594};
const int kEncabDetalle[kColsDetalle] = {230, 595, 596, 578, 34, 195, 597, 598};
// The design's column widths (twips); the client's and the description's
// columns give room to the others when their texts need it.
const std::vector<double> kAnchosLista = {1000, 2000, 3775, 1000, 2000};
const std::vector<double> kAnchosDetalle = {1000, 1000, 2775, 1000, 1000, 1000, 1000, 1000};
constexpr int kColCliente = 2;
constexpr int kColDescripcion = 2;
// "«Desde» no es una fecha..."
constexpr int kTextoFechaNoValida = 3141;

// What a date box takes as typed: the digits and marks of a date as the
// desk writes one ("01/06/2025", "2025-06-01"), and Back Space.
bool TeclaDeFecha(const QKeyEvent* k) {
  if (k->key() == Qt::Key_Backspace) return true;
  const QString t = k->text();
  return t.size() == 1 && (t.at(0).isDigit() || t.at(0) == QChar('/') || t.at(0) == QChar('-'));
}

// A date box takes a date typed into it, whole, from the keys or the
// on-screen keyboard (a scanner types faster than any window opens); Enter
// checks it; any other key that types opens the date picker.
class FiltroFecha : public QObject {
 public:
  FiltroFecha(frmEstad* f, int i) : QObject(f->Text2(i)), f_(f), i_(i) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* caja = static_cast<QLineEdit*>(o);
    switch (e->type()) {
      case QEvent::FocusIn:
        plataforma::PintarFondo(caja, plataforma::kCajaConFoco);
        // After the touch that gave the focus has placed its caret: a date
        // typed then replaces the whole date, never lands inside it.
        CajasTexto::SeleccionarAlEntrar(caja);
        break;
      case QEvent::FocusOut:
        CtrlFoco = caja;
        plataforma::PintarFondo(caja, plataforma::kCajaSinFoco);
        break;
      case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(e);
        const int k = tecla->key();
        // Delete only does nothing.
        if (k == Qt::Key_Delete) return true;
        // Keys that type nothing (Tab, arrows, Ctrl+A) are the box's own.
        const bool atajo = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (atajo || !plataforma::EsTeclaDeCaracter(tecla) || TeclaDeFecha(tecla)) break;
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
          plataforma::Protegido("frmEstad / Text2 / KeyPress", [this] { f_->LeerFechaCaja(i_); });
          return true;
        }
        plataforma::Protegido("frmEstad / Text2 / KeyPress", [this] { f_->ElegirFecha(i_); });
        return true;
      }
      default:
        break;
    }
    return false;
  }

 private:
  frmEstad* f_;
  int i_;
};

// The cell editor: its colours, the keyboard's target, and its keys.
class FiltroEditor : public QObject {
 public:
  FiltroEditor(frmEstad* f) : QObject(f->Text1), f_(f) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* caja = static_cast<QLineEdit*>(o);
    switch (e->type()) {
      case QEvent::FocusIn:
        plataforma::PintarFondo(caja, plataforma::kCajaConFoco);
        caja->end(false);
        break;
      case QEvent::FocusOut:
        // Leaving the editor commits what it holds.
        CtrlFoco = caja;
        plataforma::Protegido("frmEstad / Text1 / LostFocus", [this] { f_->TeclaEditor(0); });
        plataforma::PintarFondo(caja, plataforma::kCajaSinFoco);
        break;
      case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
          plataforma::Protegido("frmEstad / Text1 / KeyPress", [this, k] { f_->TeclaEditor(k); });
          return true;
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  frmEstad* f_;
};

void Encabezados(plataforma::Grilla& g, const int* codigos, int n) {
  for (int c = 0; c < n; ++c) g.SetTextMatrix(0, c, Idioma.value(codigos[c]));
}

using Facturacion::Dinero;

}  // namespace

frmEstad::frmEstad() : Forma(QStringLiteral("frmEstad")) {
  SetCaption(QStringLiteral("15"));
  SetTag(QStringLiteral("!206"));
  plataforma::FondoNegro(this);
}

Botonera::Diseno frmEstad::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(75), 729, 363},
               {Idioma.value(115), 729, 213},
               {Idioma.value(40), 729, 263, false},
               {Idioma.value(575), 729, 313, false},
               {Idioma.value(79), 729, 163, false}};
  d.chicos = {{QStringLiteral("Cmb1"), 818, 78}, {QStringLiteral("Cmb2"), 818, 120}};
  return d;
}

void frmEstad::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(206), 14.25);

  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  QPalette pn = Picture1->palette();
  pn.setColor(QPalette::Window, Qt::black);
  Picture1->setPalette(pn);
  Colocar(Picture1, 165, 660, 10065, 5985);

  auto grilla = [this](const char* nombre, const std::vector<double>& anchos) {
    auto* g = new plataforma::Grilla(Picture1);
    g->setObjectName(QString::fromLatin1(nombre));
    Colocar(g, 0, 0, 10005, 5985);
    g->SetCols(static_cast<int>(anchos.size()));
    g->SetRows(kFilasDiseno);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    for (size_t c = 0; c < anchos.size(); ++c) g->SetColWidth(static_cast<int>(c), anchos[c]);
    return g;
  };
  MSFlexGrid1 = grilla("MSFlexGrid1", kAnchosLista);
  MSFlexGrid2 = grilla("MSFlexGrid2", kAnchosDetalle);
  MSFlexGrid2->hide();
  connect(MSFlexGrid1, &plataforma::Grilla::DblClick, this,
          [this] { plataforma::Protegido("frmEstad / MSFlexGrid1 / DblClick", [this] { AbrirTicket(); }); });
  connect(MSFlexGrid2, &plataforma::Grilla::DblClick, this,
          [this] { plataforma::Protegido("frmEstad / MSFlexGrid2 / DblClick", [this] { EditarCelda(); }); });

  Text1 = new QLineEdit(Picture1);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->hide();
  Text1->installEventFilter(new FiltroEditor(this));
  CajasTexto::Numerica(Text1);  // a line's discount

  struct Rotulo {
    int i, codigo;
    double x, y, w, h;
  };
  const Rotulo rotulos[] = {
      {1, 207, 10725, 645, 780, 225}, {2, 208, 10980, 945, 1095, 225}, {3, 209, 10980, 1575, 1095, 225}};
  for (const Rotulo& r : rotulos) {
    QLabel* l = Label1.Agregar(r.i, new QLabel(Idioma.value(r.codigo), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(r.i));
    l->setProperty("Tag", QStringLiteral("!%1").arg(r.codigo));
    Colocar(l, r.x, r.y, r.w, r.h);
  }
  const QString hoy = vb::TextoFecha(QDate::currentDate());
  for (int i = 0; i < 2; ++i) {
    QLineEdit* t = Text2.Agregar(i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text2_%1").arg(i));
    t->setAlignment(Qt::AlignCenter);
    t->setFrame(false);
    Colocar(t, 10980, i == 0 ? 1200 : 1815, 1185, 315);
    t->installEventFilter(new FiltroFecha(this, i));
    CajasTexto::Fecha(t);  // typed on the digits, as eight of them
  }

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  for (int i = 0; i < 2; ++i) {
    QLineEdit* t = Text2(i);
    plataforma::Negrita(t, 8.25);
    QPalette pt = t->palette();
    pt.setColor(QPalette::Base, Qt::white);
    t->setPalette(pt);
    // Dark grey on white; touched, black on the orange of the focus and white
    // on the grey of a box left, where the dark grey is 2.7:1 and 1.6:1.
    plataforma::LetraSegunFondo(t, {{vb::RGB(255, 255, 255), vb::ColorVB(vb::RGB(64, 64, 64))},
                                    {plataforma::kCajaConFoco, Qt::black},
                                    {plataforma::kCajaSinFoco, Qt::white}});
    t->setText(hoy);
  }
  for (int i = 1; i <= 3; ++i) {
    QPalette pl = Label1(i)->palette();
    pl.setColor(QPalette::WindowText, vb::ColorVB(vb::RGB(192, 192, 192)));
    Label1(i)->setPalette(pl);
  }
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
  modInterface::AplicarEstiloGrilla(*MSFlexGrid2);
  SFBotonera->raise();

  frmMsgBox::RegistrarFrame({kFrameDescuento, QStringLiteral("MsgDescuentoNoValido"), 2601,
                             QStringLiteral("El descuento debe ser un número de 0 a 100. No se guardó ningún cambio."),
                             frmMsgBox::Botones::Uno});
  frmMsgBox::Registrar(kFrameGuardarCambios, frmMsgBox::Respuesta::Aceptar,
                       {{},
                        [] {
                          if (plataforma::EstaCargada<frmEstad>()) plataforma::Ventana<frmEstad>().Guardar();
                        }},
                       Name());
  modPrint::RegistrarInforme(frmTextBox::kInformeEstad, [](const QString& nombre) {
    // The report of the list as it stands, also while the lines are shown.
    const modPrint::Tabla t = plataforma::EstaCargada<frmEstad>()
                                  ? modPrint::TablaDeGrilla(*plataforma::Ventana<frmEstad>().MSFlexGrid1)
                                  : modPrint::Tabla{};
    modPrint::ImprimirEstad(nombre, t);
  });
}

void frmEstad::Mascara(const QString& m) {
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, m);
}

void frmEstad::Preguntar(const QString& mascara) {
  frmMsgBox::MostrarFrame(kFrameGuardarCambios, frmMsgBox::Botones::Dos, Name());
  HayCambios = 0;
  Mascara(mascara);
}

void frmEstad::Responder(const QString& comando) {
  if (comando == Orden::kCerrar) {
    if (HayCambios == 1) return Preguntar(QStringLiteral("1,1,0,1,0"));
    PilaVentanas::CerrarForm(*this);
  } else if (comando == Orden::kCalcular) {
    Consultar();
  } else if (comando == Orden::kGuardar) {
    if (Guardar()) {
      HayCambios = 0;
      Mascara(QStringLiteral("1,0,0,1,1"));
    }
  } else if (comando == Orden::kExportar) {
    Exportar();
  } else if (comando == Orden::kVolver) {
    MSFlexGrid2->hide();
    Mascara(HayCambios == 1 ? QStringLiteral("1,1,1,1,0") : QStringLiteral("1,1,0,1,0"));
  } else if (comando == Orden::kFechaDesde) {
    ElegirFecha(0);
  } else if (comando == Orden::kFechaHasta) {
    ElegirFecha(1);
  }
}

void frmEstad::ElegirFecha(int i) {
  // A second key while the picker is already on its way changes nothing: the
  // box keeps the date the picker opens on.
  if (PilaVentanas::Pedida(plataforma::Ventana<frmCalend>())) return;
  if (HayCambios == 1) return Preguntar(QStringLiteral("1,0,0,1,1"));
  QLineEdit* caja = Text2(i);
  TextoAnterior = caja->text();
  caja->clear();
  CtrlDestino = caja;
  PilaVentanas::MostrarForm(plataforma::Ventana<frmCalend>());
}

bool frmEstad::LeerFechaCaja(int i) {
  QLineEdit* caja = Text2(i);
  if (const QDate d = vb::LeerFecha(caja->text()); d.isValid()) {
    // Eight digits typed on the on-screen keys show as every date does.
    if (const QString texto = vb::TextoFecha(d); texto != caja->text()) caja->setText(texto);
    return true;
  }
  // Named by its label, the focus back on it once the message is answered;
  // the form it names is one the on-screen keys can type (they have no "/").
  const QString campo = AvisoTecleo::NombreDeRotulo(Label1(i + 2)->text());
  AvisoTecleo::RechazarYVolver(caja,
                               TextoIdioma(kTextoFechaNoValida,
                                           "«%1» no es una fecha: escriba el día, el mes y el año en ocho cifras "
                                           "(01062025) o elíjala en el calendario.")
                                   .arg(campo),
                               Name());
  return false;
}

void frmEstad::Consultar() {
  for (int i = 0; i < 2; ++i)
    if (!LeerFechaCaja(i)) return;
  if (HayCambios == 1) return Preguntar(QStringLiteral("1,1,0,1,0"));
  LimpiarGrilla();
  Encabezados(*MSFlexGrid1, kEncabLista, kColsLista);
  CargarFacturacion();
}

void frmEstad::LimpiarGrilla() {
  MSFlexGrid1->Clear();
  MSFlexGrid1->SetCols(kColsLista);
  MSFlexGrid1->SetRows(kFilasDiseno);
}

void frmEstad::CargarFacturacion() {
  const QDate desde = vb::LeerFecha(Text2(0)->text());
  const QDate hasta = vb::LeerFecha(Text2(1)->text());
  // The progress window shows while the lines are gone through, and goes on
  // every way out.
  frmAguarde* aguarde = nullptr;
  struct Cierre {
    frmAguarde*& a;
    ~Cierre() {
      if (a) PilaVentanas::CerrarForm(*a);
    }
  } cierre{aguarde};
  const Facturacion::Periodo p = Facturacion::CargarFacturacion(desde, hasta, [this, &aguarde](int hechas, int total) {
    if (!aguarde) {
      aguarde = &plataforma::Ventana<frmAguarde>();
      aguarde->IniciarFase(total);
      PilaVentanas::MostrarForm(*aguarde);
      Mascara(QStringLiteral("1,1,0,1,0"));
    }
    // The bar is drawn every few lines: a month has thousands.
    if (hechas % 32 == 0 || hechas == total) {
      AvanceAguarde = PasoAguarde * hechas;
      aguarde->SetAnchoBarra(AvanceAguarde);
      plataforma::EjecutarEventosPendientes();
    }
  });
  if (p.lineas == 0) {
    frmMsgBox::MostrarFrame(kFrameSinFacturacion, frmMsgBox::Botones::Uno, Name());
    Mascara(QStringLiteral("1,1,0,0,0"));
    return;
  }
  const int n = static_cast<int>(p.tickets.size());
  MSFlexGrid1->SetRedraw(false);
  MSFlexGrid1->SetRows(n + 1);
  for (int r = 1; r <= n; ++r) {
    const Facturacion::FilaTicket& t = p.tickets[r - 1];
    const QString celdas[kColsLista] = {t.nro, t.fecha, t.cliente, t.importe, t.status};
    for (int c = 0; c < kColsLista; ++c) MSFlexGrid1->SetTextMatrix(r, c, celdas[c]);
  }
  if (aguarde) PilaVentanas::CerrarForm(*aguarde);
  aguarde = nullptr;
  plataforma::EjecutarEventosPendientes();

  // The footer: sub-total, tax, total and the count of tickets.
  MSFlexGrid1->SetRows(n + 5);
  MSFlexGrid1->SetTextMatrix(n + 2, 0, Idioma.value(659));
  MSFlexGrid1->SetTextMatrix(n + 3, 0, Idioma.value(658));
  MSFlexGrid1->SetTextMatrix(n + 4, 0, Idioma.value(22));
  if (p.totalCentavos != 0) {
    MSFlexGrid1->SetTextMatrix(n + 2, 3, Dinero(p.subtotalCentavos));
    MSFlexGrid1->SetTextMatrix(n + 3, 3, Dinero(p.impuestoCentavos));
    MSFlexGrid1->SetTextMatrix(n + 4, 3, Dinero(p.totalCentavos));
  }
  MSFlexGrid1->SetTextMatrix(n + 4, 2, QString::number(n));
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
  // A month's total and the footer's captions shown whole.
  Grillas::AjustarAnchos(*MSFlexGrid1, kAnchosLista, kColCliente);
  MSFlexGrid1->SetRedraw(true);
  if (p.totalCentavos == 0) {
    LimpiarGrilla();
    frmMsgBox::MostrarFrame(kFrameSinFacturacion, frmMsgBox::Botones::Uno, Name());
    Mascara(QStringLiteral("1,1,0,0,1"));
  }
}

void frmEstad::AbrirTicket() {
  Encabezados(*MSFlexGrid2, kEncabDetalle, kColsDetalle);
  IDTRs = MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 0);
  const qint64 nro = static_cast<qint64>(vb::Val(IDTRs));
  if (nro == 0) return;
  const std::vector<Facturacion::LineaTicket> lineas = Facturacion::CargarDetalleTicket(nro);
  const int m = static_cast<int>(lineas.size());
  MSFlexGrid2->SetRows(m + 1);
  nroDetalle_ = nro;
  items_.clear();
  cargados_.clear();
  pagosCuenta_.clear();
  for (int r = 1; r <= m; ++r) {
    const Facturacion::LineaTicket& l = lineas[r - 1];
    const QString celdas[kColsDetalle] = {l.emp,       l.tipo,    l.descrip,  l.cantidad,
                                          l.descuento, l.importe, l.duracion, l.fpago};
    for (int c = 0; c < kColsDetalle; ++c) MSFlexGrid2->SetTextMatrix(r, c, celdas[c]);
    items_.push_back(l.item);
    cargados_.push_back(l.descuento);
    pagosCuenta_.push_back(l.pagoCuenta);
  }
  CalcTotalTicket(true);
  modInterface::AplicarEstiloGrilla(*MSFlexGrid2);
  Grillas::AjustarAnchos(*MSFlexGrid2, kAnchosDetalle, kColDescripcion);
  MSFlexGrid2->show();
  MSFlexGrid2->raise();
  Mascara(QStringLiteral("1,0,0,1,1"));
  plataforma::EjecutarEventosPendientes();
}

void frmEstad::CalcTotalTicket(bool trasCarga) {
  plataforma::Grilla& g = *MSFlexGrid2;
  if (trasCarga) {
    const int m = g.Rows() - 1;
    g.SetRows(m + 3);
    for (int c = 0; c < kColsDetalle; ++c) {
      g.SetTextMatrix(m + 1, c, QString());
      g.SetTextMatrix(m + 2, c, QString());
    }
  }
  const int total = g.Rows() - 1;
  g.SetTextMatrix(total, 0, Idioma.value(22));
  // The ticket's sales, as the list shows them: a payment into the client's
  // account is shown among the lines but is no sale.
  qint64 suma = 0;
  for (int r = 1; r < total; ++r) {
    if (r <= static_cast<int>(pagosCuenta_.size()) && pagosCuenta_[r - 1]) continue;
    suma += vb::Centavos(vb::Val(g.TextMatrix(r, kColImporte)));
  }
  if (suma != 0) g.SetTextMatrix(total, kColImporte, Dinero(suma));
}

void frmEstad::EditarCelda() {
  plataforma::Grilla& g = *MSFlexGrid2;
  FilaEdit = g.Row();
  ColEdit = g.Col();
  if (ColEdit != kColDescuento || FilaEdit < 1 || FilaEdit > g.Rows() - 3) return;
  if (g.RowSel() != FilaEdit || g.ColSel() != ColEdit) return;
  QString texto = g.TextMatrix(FilaEdit, ColEdit);
  if (texto.isEmpty() && FilaEdit > 1) texto = g.TextMatrix(FilaEdit - 1, ColEdit);
  Colocar(Text1, g.CellLeft() - vb::kTwipsPorPixel, g.CellTop() - vb::kTwipsPorPixel,
          g.CellWidth() + 2 * vb::kTwipsPorPixel, g.CellHeight() + 2 * vb::kTwipsPorPixel);
  Text1->setText(texto);
  editando_ = true;
  Text1->show();
  Text1->raise();
  Text1->setFocus(Qt::OtherFocusReason);
}

void frmEstad::TeclaEditor(int tecla) {
  if (!editando_) return;
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    if (TerminarEdicion()) AvanzarCelda();
  } else {
    // Escape, and leaving the editor, commit without moving on.
    TerminarEdicion();
  }
}

bool frmEstad::TerminarEdicion() {
  FuncSql::QuitarApostrofo(Text1);
  // A discount is a percentage as the desk types numbers; one that is not
  // keeps the editor open on what was typed, the cell as it was.
  const Tecleo::Regla regla = Facturacion::ReglaDescuento();
  const Tecleo::Leido leido = Tecleo::Leer(Text1->text(), regla);
  if (!leido) {
    // Said once: the editor also loses the focus to the message itself.
    if (!avisando_ && PilaVentanas::VentanaActiva() == this) {
      avisando_ = true;
      const QString campo = Idioma.value(34) + QStringLiteral(" (") + MSFlexGrid2->TextMatrix(FilaEdit, 2) + QChar(')');
      AvisoTecleo::Avisar(leido, regla, campo, Text1, Name());
      AvisoTecleo::VolverALaCajaAlResponder(Text1, Name());
      avisando_ = false;
    }
    return false;
  }
  editando_ = false;
  Text1->hide();
  MSFlexGrid2->SetTextMatrix(FilaEdit, ColEdit, Tecleo::Texto(leido.valor, regla.decimales));
  HayCambios = 1;
  Mascara(QStringLiteral("1,0,1,1,1"));
  CalcTotalTicket(false);
  return true;
}

void frmEstad::AvanzarCelda() {
  plataforma::Grilla& g = *MSFlexGrid2;
  if (g.Col() == g.Cols() - 1) {
    if (g.Row() < g.Rows() - 1) g.SetRow(g.Row() + 1);
    g.SetCol(1);
  } else {
    g.SetCol(g.Col() + 1);
  }
}

bool frmEstad::Guardar() {
  // A discount still in the editor is committed first; one that is refused
  // keeps everything unsaved.
  if (editando_ && !TerminarEdicion()) return false;
  // Only the lines whose discount differs from the one loaded, each into
  // the line it was loaded from; amounts are left as stored.
  std::vector<Facturacion::Descuento> cambios;
  std::vector<int> filas;
  for (int r = 1; r <= static_cast<int>(items_.size()) && r < MSFlexGrid2->Rows(); ++r) {
    const QString t = MSFlexGrid2->TextMatrix(r, kColDescuento);
    if (t == cargados_[r - 1]) continue;
    cambios.push_back({items_[r - 1], t});
    filas.push_back(r);
  }
  try {
    if (!cambios.empty()) Facturacion::GuardarDescuentos(nroDetalle_, cambios);
  } catch (const Facturacion::ErrorDescuento&) {
    frmMsgBox::MostrarFrame(kFrameDescuento, frmMsgBox::Botones::Uno, Name());
    return false;
  }
  for (size_t i = 0; i < filas.size(); ++i) cargados_[filas[i] - 1] = cambios[i].texto;
  frmMsgBox::MostrarFrame(kFrameDatosGuardados, frmMsgBox::Botones::Uno, Name());
  return true;
}

void frmEstad::Exportar() {
  auto ddmmyy = [this](int i) {
    const QDate d = vb::LeerFecha(Text2(i)->text());
    return d.isValid() ? vb::FormatFecha(d, QStringLiteral("ddmmyy")) : QString();
  };
  frmTextBox::Pedir(frmTextBox::kInformeEstad,
                    QStringLiteral("Estad ") + ddmmyy(0) + QChar('-') + ddmmyy(1) + QStringLiteral(".htm"));
}
