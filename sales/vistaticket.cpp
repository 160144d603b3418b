/*
 * Wraps the ticket window so other modules can reach its line boxes, header labels, payment boxes
 * and cash labels by line and column instead of by control index. Lines run from 1 to the window's
 * LineasTicket, and every box access goes through Caja, which checks both bounds. Adding or
 * removing a line updates LineasTicket and the count label together. Cargar clears the window,
 * writes the header, then writes each stored line into a new line while the loading flag is set
 * and drawing is off.
 */
#include "sales/vistaticket.h"

#include "platform/vb.h"
#include "platform/ventanas.h"
#include "sales/dinero.h"
#include "sales/frmticket.h"

using namespace FuncTicket;

VistaTicket VistaTicket::Ventana() { return VistaTicket(plataforma::Ventana<frmTicket>()); }

bool VistaTicket::Cargada() { return plataforma::EstaCargada<frmTicket>(); }

int VistaTicket::Lineas() const { return f_.LineasTicket; }

QLineEdit* VistaTicket::Caja(int linea, int columna) const {
  if (linea < 1 || linea > f_.LineasTicket || columna < 0 || columna >= kCajasLinea)
    throw std::out_of_range("el ticket no tiene la línea " + std::to_string(linea) + ", columna " +
                            std::to_string(columna));
  return f_.Text1(frmTicket::Indice(linea, columna));
}

QString VistaTicket::Texto(int linea, int columna) const { return Caja(linea, columna)->text(); }

void VistaTicket::Escribir(int linea, int columna, const QString& texto) const { Caja(linea, columna)->setText(texto); }

LineaTicket VistaTicket::Linea(int linea) const {
  LineaTicket l;
  for (int k = 0; k < kCajasLinea; ++k) l[k] = Texto(linea, k);
  return l;
}

std::vector<LineaTicket> VistaTicket::TodasLasLineas() const {
  std::vector<LineaTicket> v;
  // std::max keeps a negative count from turning into a huge size_t reservation.
  v.reserve(size_t(std::max(0, f_.LineasTicket)));
  for (int n = 1; n <= f_.LineasTicket; ++n) v.push_back(Linea(n));
  return v;
}

// The line is added before LineasTicket is raised, so the count names line n only once its boxes
// exist.
int VistaTicket::NuevaLinea() const {
  const int n = f_.LineasTicket + 1;
  f_.AgregarLinea(n);
  f_.LineasTicket = n;
  f_.PonerEtiqueta(f_.Label2(5), QString::number(n));
  return n;
}

// Columns are written in this list's order, not their numeric order, because each write runs that
// column's rule; the two parts come last, so they end as given.
void VistaTicket::EscribirLinea(int linea, const LineaTicket& l) const {
  for (int k : {kEmp, kSTime, kIdServ, kFTime, kDescrip, kTipoServ, kPrecio, kCantComp, kCantUs, kDescuento, kTotal,
                kTotalComis})
    Escribir(linea, k, l[k]);
}

// With no lines nothing is touched; otherwise the line goes first, then the label and the count
// drop by one.
void VistaTicket::QuitarUltimaLinea() const {
  const int n = f_.LineasTicket;
  if (n < 1) return;
  f_.QuitarLinea();
  f_.PonerEtiqueta(f_.Label2(5), QString::number(n - 1));
  f_.LineasTicket = n - 1;
}

// Each pass lowers LineasTicket, so the loop stops at 0; EncogerLineas runs even when there were
// no lines.
void VistaTicket::QuitarLineas() const {
  while (f_.LineasTicket > 0) QuitarUltimaLinea();
  f_.EncogerLineas();
}

// Carga saves the window's drawing state, then turns drawing off and sets the loading flag; its
// destructor clears the flag and restores the saved state even if a write throws. Drawing that was
// already off stays off.
void VistaTicket::Cargar(const Ticket& t) const {
  // Loading, whatever happens on the way; drawn once, when every box holds
  // its text.
  struct Carga {
    frmTicket& f;
    const bool dibujaba;
    explicit Carga(frmTicket& x) : f(x), dibujaba(x.updatesEnabled()) {
      f.setUpdatesEnabled(false);
      f.CargandoTicket[0] = 1;
    }
    ~Carga() {
      f.CargandoTicket[0] = 0;
      f.setUpdatesEnabled(dibujaba);
    }
  } carga(f_);
  QuitarLineas();
  PonerCabecera(t.cabecera);
  // NuevaLinea runs before its line is written, so each stored line goes to a fresh last line;
  // with no stored lines the window is left empty.
  for (const LineaTicket& l : t.lineas) EscribirLinea(NuevaLinea(), l);
}

CabeceraTicket VistaTicket::Cabecera() const {
  CabeceraTicket c;
  c.idTReal = qint64(vb::Val(f_.Label2(0)->text()));
  // A ticket never saved shows a text of its own ("Abriendo"): it is open.
  try {
    // Any label that NroStatus rejects with ErrorTicket is read as kAbierto, not only that one.
    c.status = NroStatus(f_.Label2(1)->text());
  } catch (const ErrorTicket&) {
    c.status = kAbierto;
  }
  c.fecha = f_.FechaTicket;
  c.horaAp = f_.Label3(0)->text();
  c.duracServ = f_.Label3(1)->text();
  c.clienteId = qint64(vb::Val(f_.Label2(3)->text()));
  c.nombCli = f_.Label2(4)->text();
  c.apeCli = f_.Label2(7)->text();
  c.telCli = f_.Label2(8)->text();
  c.guardarropa = f_.Label2(9)->text();
  c.fotoAnt = f_.FotA;
  c.fotoDes = f_.FotD;
  c.fPago = f_.Text2(0)->text();
  return c;
}

void VistaTicket::PonerCabecera(const CabeceraTicket& c) const {
  // A number of 0 or less and a client id of 0 are shown as empty labels.
  f_.Label2(0)->setText(c.idTReal > 0 ? QString::number(c.idTReal) : QString());
  f_.PonerEtiqueta(f_.Label2(1), NombreStatus(c.status));
  // The date is kept as a value on the window and also shown as text; Cabecera reads back the
  // value, not the label.
  f_.FechaTicket = c.fecha;
  f_.Label2(2)->setText(vb::TextoFecha(c.fecha));
  f_.Label3(0)->setText(c.horaAp);
  f_.Label3(1)->setText(c.duracServ);
  f_.Label2(3)->setText(c.clienteId != 0 ? QString::number(c.clienteId) : QString());
  f_.Label2(4)->setText(c.nombCli);
  f_.Label2(7)->setText(c.apeCli);
  f_.Label2(8)->setText(c.telCli);
  f_.Label2(9)->setText(c.guardarropa);
  f_.FotA = c.fotoAnt;
  f_.FotD = c.fotoDes;
  // An empty payment type leaves the box's current text, so Cabecera then returns the old type.
  if (!c.fPago.isEmpty()) f_.Text2(0)->setText(c.fPago);
}

void VistaTicket::PonerInfo(const QString& saldo, const QString& alertas, const QString& comentarios) const {
  f_.Text5(0)->setText(saldo);
  f_.Text5(1)->setText(alertas);
  f_.Text5(2)->setText(comentarios);
}

QString VistaTicket::FormaPago1() const { return f_.Text2(0)->text(); }
QString VistaTicket::FormaPago2() const { return f_.Text3(0)->text(); }
qint64 VistaTicket::Importe1() const { return vb::Centavos(vb::Val(f_.Text2(1)->text())); }
qint64 VistaTicket::Importe2() const { return vb::Centavos(vb::Val(f_.Text3(1)->text())); }
bool VistaTicket::Mixto() const { return f_.Check1(0)->isChecked(); }

// Any pago other than 2 writes payment 1's boxes.
void VistaTicket::PonerPago(int pago, const QString& forma, const QString& importe) const {
  QLineEdit* tipo = pago == 2 ? f_.Text3(0) : f_.Text2(0);
  QLineEdit* monto = pago == 2 ? f_.Text3(1) : f_.Text2(1);
  tipo->setText(forma);
  monto->setText(importe);
}

void VistaTicket::PonerMixto(bool mixto) const { f_.Check1(0)->setChecked(mixto); }

// Total and paid amounts are read back into cents from the cash block's labels.
qint64 VistaTicket::Total() const { return Dinero::CentavosTexto(f_.Label1(13)->text()); }
qint64 VistaTicket::Pagado() const { return Dinero::CentavosTexto(f_.Label1(14)->text()); }
