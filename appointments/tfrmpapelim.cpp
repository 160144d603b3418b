/*
 * Shows the appointment list window in one of two modes, the bin or the active appointments, one
 * page at a time. Cargar lays out, once, a heading strip for each mode and a fixed set of rows,
 * each a tick box and five cells. Llenar resets the paging when the mode changes, and
 * MostrarPagina fills the rows from FuncTurnera::LeerPaginaLista. Pages are reached by keys:
 * claves_ holds the start key of each page walked, empty for the first. Ticks are kept by
 * appointment id in marcados_ across pages; ProcesarMarcados writes them behind the progress
 * window, then reloads the list.
 */
#include "appointments/tfrmpapelim.h"

#include <QPointer>
#include <algorithm>

#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "appointments/papelera_pantalla.h"
#include "appointments/turnos.h"
#include "core/frmaguarde.h"
#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

using FuncTurnera::ModoLista;

namespace {

// The owner name under which the two question frames are registered and shown, so their Aceptar
// answers reach the handlers registered in Cargar.
const QString kQuien = QStringLiteral("TfrmPapElim");

// Rows: the template (row 0, the column headings) at 120 twips in Frame2,
// row j at 120 + j * 255.
constexpr double kArribaPlantilla = 120;
constexpr double kAltoFila = 255;
constexpr double kArribaFrame2 = 1050;
constexpr double kIzquierda = 1860;
// Columns, twips from Frame2's left edge.
constexpr double kXCheck = 60, kAnchoCheck = 300;
constexpr double kXNombre = 420;
constexpr double kAnchoFecha = 1500, kAnchoHora = 1200, kAnchoFalta = 1800, kAnchoNick = 1800, kSep = 60;

const QColor kNaranja(0xFF, 0x80, 0x00);

// A label in the program's font at a pixel size, its text colour set through the palette's
// WindowText role.
QLabel* Rotulo(QWidget* padre, const QString& texto, int pixeles, bool negrita, const QColor& color) {
  auto* l = new QLabel(texto, padre);
  QFont f(plataforma::FuentePrograma());
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, color);
  l->setPalette(p);
  return l;
}

struct Columnas {
  double nombre, fecha, hora, falta, nick, fin;
  double anchoNombre;
};
// The fixed columns and five separators take 6600 twips, and the name column gets the rest,
// clamped to 2400..6000. With 12000 twips: name 4980, date at 5460, time at 7020, time left at
// 8280, employee at 10140, end at 11940.
Columnas Medidas(double anchoFrame) {
  Columnas c;
  const double fijas = kAnchoFecha + kAnchoHora + kAnchoFalta + kAnchoNick + 5 * kSep;
  c.anchoNombre = std::clamp(anchoFrame - kXNombre - fijas, 2400.0, 6000.0);
  c.nombre = kXNombre;
  c.fecha = c.nombre + c.anchoNombre + kSep;
  c.hora = c.fecha + kAnchoFecha + kSep;
  c.falta = c.hora + kAnchoHora + kSep;
  c.nick = c.falta + kAnchoFalta + kSep;
  c.fin = c.nick + kAnchoNick;
  return c;
}

// The big buttons: 0 close, 1 open (bin), 2 delete, 3 open (list), 4 cancel,
// 5 and 7 previous page, 6 and 8 next page. The pairs never show together.
struct Boton {
  int codigo;
  const char* diseno;
  double y;
};
// The indices match the flags of Mascara; the bin and the active list each have their own open,
// previous and next buttons, with the same text and height.
constexpr Boton kBotones[] = {{518, "Cerrar", 560},     {520, "Abrir Turno", 60}, {85, "Eliminar", 110},
                              {520, "Abrir Turno", 60}, {98, "Anular", 110},      {930, "Anterior", 190},
                              {931, "Siguiente", 240},  {930, "Anterior", 190},   {931, "Siguiente", 240}};

}  // namespace

TfrmPapElim::TfrmPapElim() : Forma(QStringLiteral("TfrmPapElim")) {
  SetCaption(QStringLiteral("34"));
  FijarOcupaPantalla(true);
  // No boxes for the keyboard; its help icon shows its page.
  FijarIconos(plataforma::ReglaIconos::Ignorar);
  FijarIconoAyuda(plataforma::ReglaIconos::Alternar);
  plataforma::FondoNegro(this);
}

void TfrmPapElim::Cargar() {
  modInterface::AplicarInterfaz(*this, nullptr);
  PilaVentanas::CrearFondo(*this);
  const double W = Width(), H = Height();

  // The rows as wide as their columns need, in the middle of the space right
  // of the toolbar; the title above their left edge.
  const double espacio = W - kIzquierda - 600;
  const Columnas c = Medidas(espacio);
  // The space the rows leave free is split in half; once the name column is at its minimum and the
  // rows no longer fit, they start at the toolbar's edge.
  const double izquierda = kIzquierda + std::max(0.0, (espacio - c.fin - kSep) / 2);
  QLabel* titulo = Label1.Agregar(5, Rotulo(this, TextoIdioma(309, "Papelera de Turnos"), 22, true, Qt::white));
  titulo->setObjectName(QStringLiteral("Label1_5"));
  Colocar(titulo, izquierda, 300, W - izquierda - 1500, 600);

  Frame2 = new QFrame(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Colocar(Frame2, izquierda, kArribaFrame2, c.fin + kSep, H - kArribaFrame2);

  // The column headings of each list, where the row template lies.
  for (int k = 0; k < 2; ++k) {
    QFrame* f = new QFrame(Frame2);
    f->setObjectName(k == 0 ? QStringLiteral("Frame3") : QStringLiteral("Frame4"));
    f->setStyleSheet(QStringLiteral("QFrame { background: #202024; }"));
    // The strip starts 30 twips above the template row, so its headings sit at the template's
    // height.
    Colocar(f, 0, kArribaPlantilla - 30, c.fin + kSep, kAltoFila + 30);
    const auto encabezado = [&](const QString& t, double x, double ancho) {
      QLabel* l = Rotulo(f, t, 11, true, kNaranja);
      Colocar(l, x, 30, ancho, kAltoFila);
    };
    encabezado(TextoIdioma(302, "Nombre Cliente"), c.nombre, c.anchoNombre);
    encabezado(TextoIdioma(303, "Fecha"), c.fecha, kAnchoFecha);
    encabezado(TextoIdioma(932, "Hora"), c.hora, kAnchoHora);
    encabezado(TextoIdioma(933, "Falta"), c.falta, kAnchoFalta);
    encabezado(TextoIdioma(230, "Profesional"), c.nick, kAnchoNick);
    (k == 0 ? Frame3 : Frame4) = f;
    f->hide();
  }
  QCheckBox* todas = Check2.Agregar(0, new QCheckBox(Frame2));
  todas->setObjectName(QStringLiteral("Check2_0"));
  Colocar(todas, kXCheck, kArribaPlantilla, kAnchoCheck, kAltoFila);
  // The all-rows box acts on the rows of the page on screen only.
  connect(todas, &QCheckBox::clicked, this, [this](bool si) { MarcarTodas(si); });

  // The rows of a page, made once; a page shows as many as it has.
  for (int j = 1; j <= FuncTurnera::kFilasPagina; ++j) {
    const double top = kArribaPlantilla + j * kAltoFila;
    QCheckBox* ch = Check1.Agregar(j, new QCheckBox(Frame2));
    ch->setObjectName(QStringLiteral("Check1_%1").arg(j));
    Colocar(ch, kXCheck, top, kAnchoCheck, kAltoFila);
    // clicked is emitted only by the user, so ticks set by code do not come back through Marcar.
    connect(ch, &QCheckBox::clicked, this, [this, j](bool si) { Marcar(j, si); });
    const auto celda = [&](plataforma::Arreglo<QLabel>& a, double x, double ancho) {
      QLabel* l = a.Agregar(j, Rotulo(Frame2, QString(), 11, false, Qt::white));
      l->setObjectName(QStringLiteral("%1_%2").arg(a.Nombre()).arg(j));
      l->setAutoFillBackground(true);
      l->setIndent(4);
      Colocar(l, x, top, ancho, kAltoFila);
    };
    celda(Label2, c.nombre, c.anchoNombre);
    celda(Label3, c.fecha, kAnchoFecha);
    celda(Label4, c.hora, kAnchoHora);
    celda(Label5, c.falta, kAnchoFalta);
    celda(Label6, c.nick, kAnchoNick);
  }
  QLabel* vacia = Label1.Agregar(
      6, Rotulo(Frame2, TextoIdioma(308, "No se encontraron turnos en este momento..."), 14, true, Qt::white));
  vacia->setObjectName(QStringLiteral("Label1_6"));
  vacia->setProperty("Tag", QStringLiteral("!308"));
  Colocar(vacia, c.nombre, kArribaPlantilla + 2 * kAltoFila, c.fin - c.nombre, 600);
  vacia->hide();
  QLabel* pagina = Label1.Agregar(7, Rotulo(Frame2, QString(), 12, true, kNaranja));
  pagina->setObjectName(QStringLiteral("Label1_7"));
  pagina->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The page label sits one row below the last row a page can hold, under the employee column.
  Colocar(pagina, c.nick, kArribaPlantilla + (FuncTurnera::kFilasPagina + 1) * kAltoFila + 60, kAnchoNick, 300);

  // The questions before a delete and a cancel.
  frmMsgBox::RegistrarFrame({kFrameBorrarDefinitivo, QStringLiteral("MsgBorrarDefinitivo"), 124,
                             QStringLiteral("Esta seguro de eliminar esta selección permanentemente?"),
                             frmMsgBox::Botones::Dos});
  frmMsgBox::RegistrarFrame({kFrameEnviarPapelera, QStringLiteral("MsgEnviarPapelera"), 144,
                             QStringLiteral("Esta seguro de enviar esta selección a la Papelera?"),
                             frmMsgBox::Botones::Dos});
  frmMsgBox::Registrar(kFrameBorrarDefinitivo, frmMsgBox::Respuesta::Aceptar,
                       {nullptr, [] { FuncTurnera::BorrarTurnosMarcados(); }}, kQuien);
  frmMsgBox::Registrar(kFrameEnviarPapelera, frmMsgBox::Respuesta::Aceptar,
                       {nullptr, [] { FuncTurnera::AnularTurnosMarcados(); }}, kQuien);
  // A card saved after it was opened from this window fills it again.
  FuncTablaTurnos::GanchosFicha ganchos = FuncTablaTurnos::Ganchos();
  // 1 reloads the bin and any other value the active list; an unloaded window is left alone rather
  // than loaded just to be refreshed.
  ganchos.refrescarLista = [](int lista) {
    if (!plataforma::EstaCargada<TfrmPapElim>()) return;
    if (lista == 1)
      FuncTurnera::CargarPapelera();
    else
      FuncTurnera::CargarTurnosActivos();
  };
  FuncTablaTurnos::FijarGanchosFicha(std::move(ganchos));

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& cmd) { Accion(cmd); });
  Colocar(SFBotonera, 0, 0, W, H);
  SFBotonera->raise();
  if (picFondo) picFondo->raise();
}

Botonera::Diseno TfrmPapElim::Diseno() const {
  Botonera::Diseno d;
  // Each of the nine buttons shows when its flag in the mask is "1"; a missing flag counts as
  // hidden.
  const QStringList m = Mascara().split(QChar(','));
  for (int i = 0; i < 9; ++i)
    d.grandes.push_back({TextoIdioma(kBotones[i].codigo, kBotones[i].diseno), 18, kBotones[i].y, m.value(i) == "1"});
  d.chicos = {{QStringLiteral("Cmb1"), 215, 253, false}};
  return d;
}

QString TfrmPapElim::Mascara() const {
  const bool bin = modo_ == ModoLista::Papelera;
  // An empty bin shows only close and open, an empty active list only close and its own open;
  // otherwise previous shows past the first page and next while hayMas_ is set.
  if (filas_ == 0) return bin ? QStringLiteral("1,1,0,0,0,0,0,0,0") : QStringLiteral("1,0,0,1,0,0,0,0,0");
  const QString p = pagina_ > 0 ? QStringLiteral("1") : QStringLiteral("0");
  const QString n = hayMas_ ? QStringLiteral("1") : QStringLiteral("0");
  return bin ? QStringLiteral("1,1,1,0,0,%1,%2,0,0").arg(p, n) : QStringLiteral("1,0,0,1,1,0,0,%1,%2").arg(p, n);
}

void TfrmPapElim::Llenar(ModoLista modo) {
  // Only a first fill or a change of mode starts again at page 0 with one empty key and no ticks;
  // filling the same mode again keeps the page and the ticks.
  if (!lleno_ || modo != modo_) {
    modo_ = modo;
    pagina_ = 0;
    claves_.assign(1, std::nullopt);
    marcados_.clear();
  }
  lleno_ = true;
  Check2(0)->setChecked(false);
  const bool bin = modo == ModoLista::Papelera;
  Label1(5)->setText(bin ? TextoIdioma(309, "Papelera de Turnos") : TextoIdioma(310, "Turnos Guardados"));
  Frame3->setVisible(bin);
  Frame4->setVisible(!bin);
  (bin ? Frame3 : Frame4)->raise();
  Check2(0)->raise();
  MostrarPagina();
}

void TfrmPapElim::MostrarPagina() {
  FuncTurnera::PaginaLista pag;
  // A page left empty by a delete or cancel steps back until a page has rows or page 0 is reached,
  // dropping the keys of the pages after it.
  while (true) {
    const std::optional<FuncTurnera::FilaLista::Clave>& desde = claves_[static_cast<size_t>(pagina_)];
    pag = FuncTurnera::LeerPaginaLista(modo_, desde ? &*desde : nullptr);
    // The page emptied (its rows deleted or cancelled): the one before it.
    if (pag.filas.empty() && pagina_ > 0) {
      --pagina_;
      claves_.resize(static_cast<size_t>(pagina_) + 1);
      continue;
    }
    break;
  }
  hayMas_ = pag.hayMas;
  // Keys past the current page are dropped, as rows may have moved; the next page's key is added
  // only when there is more.
  claves_.resize(static_cast<size_t>(pagina_) + 1);
  if (hayMas_) claves_.push_back(pag.siguiente);
  // The known page count: on the third page (index 2) with more to come it is 4.
  PaginasLista = pagina_ + 1 + (hayMas_ ? 1 : 0);
  filas_ = static_cast<int>(pag.filas.size());

  // Read once, so every row's time left is measured from the same instant.
  const QDateTime ahora = FuncTurnera::Ahora();
  const bool bin = modo_ == ModoLista::Papelera;
  for (int j = 1; j <= FuncTurnera::kFilasPagina; ++j) {
    const bool hay = j <= filas_;
    for (QWidget* w :
         {static_cast<QWidget*>(Check1(j)), static_cast<QWidget*>(Label2(j)), static_cast<QWidget*>(Label3(j)),
          static_cast<QWidget*>(Label4(j)), static_cast<QWidget*>(Label5(j)), static_cast<QWidget*>(Label6(j))})
      w->setVisible(hay);
    if (!hay) continue;
    const FuncTurnera::FilaLista& f = pag.filas[static_cast<size_t>(j - 1)];
    Label2(j)->setText(f.nombre);
    Label2(j)->setProperty("Tag", QString::number(f.id));
    Label3(j)->setText(f.TextoFecha());
    Label4(j)->setText(f.TextoHora());
    Label5(j)->setText(bin ? QStringLiteral("--:--:--") : FuncTurnera::TiempoRestante(f, ahora));
    Label6(j)->setText(f.posX);
    // Rows alternate over the whole list, from its first row.
    const QColor fondo = vb::ColorVB(FuncTurnera::ColorFilaLista(qint64(pagina_) * FuncTurnera::kFilasPagina + j - 1));
    for (QLabel* l : {Label2(j), Label3(j), Label4(j), Label5(j), Label6(j)}) {
      QPalette p = l->palette();
      p.setColor(QPalette::Window, fondo);
      l->setPalette(p);
    }
    // Ticks come from marcados_, so a row ticked on another visit to this page shows ticked again.
    Check1(j)->setChecked(std::find(marcados_.begin(), marcados_.end(), f.id) != marcados_.end());
  }
  // "All" speaks of the page on screen: ticked only when every row shown is.
  bool todas = filas_ > 0;
  for (int j = 1; j <= filas_ && todas; ++j) todas = Check1(j)->isChecked();
  Check2(0)->setChecked(todas);
  Label1(6)->setVisible(filas_ == 0);
  Label1(7)->setText(filas_ == 0 ? QString()
                                 : QStringLiteral("%1 %2").arg(TextoIdioma(934, "Página")).arg(pagina_ + 1));
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, Mascara());
  plataforma::EjecutarEventosPendientes();
}

void TfrmPapElim::Marcar(int fila, bool marcada) {
  if (fila < 1 || fila > filas_) return;
  // The row's appointment id is read back from the name cell's Tag, where MostrarPagina stored it.
  const qint64 id = vb::CLng(vb::Val(Label2(fila)->property("Tag").toString()));
  const auto it = std::find(marcados_.begin(), marcados_.end(), id);
  if (marcada && it == marcados_.end()) marcados_.push_back(id);
  if (!marcada && it != marcados_.end()) marcados_.erase(it);
  // Unticking a row clears the all-rows box; setChecked emits no clicked, so MarcarTodas does not
  // run again.
  if (!marcada) Check2(0)->setChecked(false);
}

void TfrmPapElim::MarcarTodas(bool marcadas) {
  for (int j = 1; j <= filas_; ++j) {
    // setChecked does not emit clicked, so Marcar is called here to keep marcados_ in step.
    Check1(j)->setChecked(marcadas);
    Marcar(j, marcadas);
  }
}

void TfrmPapElim::Accion(const QString& c) {
  if (c == Orden::kCerrar) {
    PilaVentanas::CerrarForm(*this);
  } else if (c == Orden::kAbrirTurnoPapelera || c == Orden::kAbrirTurnoActivos) {
    // The first ticked row shown, else the first one ticked.
    qint64 id = 0;
    // An id of 0 stands for none found; with no tick anywhere nothing opens.
    for (int j = 1; j <= filas_ && id == 0; ++j)
      if (Check1(j)->isChecked()) id = vb::CLng(vb::Val(Label2(j)->property("Tag").toString()));
    if (id == 0 && !marcados_.empty()) id = marcados_.front();
    if (id == 0) return;
    FuncTablaTurnos::AbrirFichaExistente(1, id, 0);
    // 1 for the bin and 2 for the active list, the numbering refrescarLista uses when the card is
    // saved.
    ListaARefrescar = c == Orden::kAbrirTurnoPapelera ? 1 : 2;
  } else if (c == Orden::kEliminar || c == Orden::kAnular) {
    // Ticks are kept across pages, so the question says how many rows they
    // cover, those of pages not on screen included.
    const int frame = c == Orden::kEliminar ? kFrameBorrarDefinitivo : kFrameEnviarPapelera;
    frmMsgBox::MostrarFrame(frame, kQuien);
    // The registered text is replaced after the frame is shown; when the frame has no text label,
    // the registered text stays.
    if (QLabel* l = plataforma::Ventana<frmMsgBox>().TextoFrame(frame))
      l->setText((frame == kFrameBorrarDefinitivo
                      ? TextoIdioma(124, "Esta seguro de eliminar esta selección permanentemente?")
                      : TextoIdioma(144, "Esta seguro de enviar esta selección a la Papelera?")) +
                 QStringLiteral("\n") + TextoIdioma(2800, "Turnos seleccionados:") + QStringLiteral(" ") +
                 QString::number(marcados_.size()));
  } else if (c == Orden::kAnteriorPapelera || c == Orden::kAnteriorActivos) {
    if (pagina_ == 0) return;
    --pagina_;
    MostrarPagina();
  } else if (c == Orden::kSiguientePapelera || c == Orden::kSiguienteActivos) {
    if (!hayMas_) return;
    ++pagina_;
    MostrarPagina();
  }
}

void TfrmPapElim::ProcesarMarcados(bool borrar) {
  // A copy, so the work reads a fixed set of ids even if the ticks change while events run.
  const std::vector<qint64> ids = marcados_;
  // Pending events run while the progress window is shown, and this window may be closed during
  // them; viva then turns null.
  QPointer<TfrmPapElim> viva(this);
  frmAguarde& a = plataforma::Ventana<frmAguarde>();
  // With no ticks the bar still fills over the rows on screen, at least one step.
  const int pasos = ids.empty() ? std::max(1, filas_) : static_cast<int>(ids.size());
  a.IniciarFase(pasos);
  PilaVentanas::MostrarForm(a);
  plataforma::EjecutarEventosPendientes();
  // The bar grows row by row as they are written; nothing else runs inside
  // the transaction.
  const auto avanzar = [&a] {
    AvanceAguarde = AvanceAguarde + PasoAguarde;
    a.SetAnchoBarra(AvanceAguarde);
    // Painted at once, as no event loop runs until the write ends.
    a.Picture2->repaint();
  };
  try {
    if (ids.empty()) {
      for (int i = 0; i < pasos; ++i) avanzar();
    } else if (borrar) {
      FuncTurnera::BorrarTurnos(ids, avanzar);
    } else {
      FuncTurnera::AnularTurnos(ids, avanzar);
    }
  } catch (...) {
    // Nothing was written: the progress window goes and the ticks stay.
    PilaVentanas::CerrarForm(a);
    throw;
  }
  PilaVentanas::CerrarForm(a);
  // After the window is gone nothing of it is touched; otherwise the ticks are cleared and the
  // list just written is read again.
  if (!viva) return;
  marcados_.clear();
  if (borrar)
    FuncTurnera::CargarPapelera();
  else
    FuncTurnera::CargarTurnosActivos();
}
