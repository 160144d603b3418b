#include "appointments/functablaturnos_ficha_pantalla.h"

#include <QApplication>

#include "appointments/frmsugerencia.h"
#include "appointments/funcsugerencia.h"
#include "appointments/globales.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/turnos.h"
#include "core/bitacora_pantalla.h"
#include "core/franjas.h"
#include "core/frmmsgbox.h"
#include "core/funcserver.h"
#include "core/funcsql_registros.h"
#include "core/globales.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace FuncTablaTurnos {

namespace {

using Respuesta = frmMsgBox::Respuesta;

// Outside the resets on purpose: the grid window sets it when it loads and
// empties it when it unloads.
std::function<SeleccionGrilla()>& Seleccion() {
  static std::function<SeleccionGrilla()> f;
  return f;
}

// The program's own windows for the card (the record form, the client
// list) are the records': only the program puts them. Outside the resets on
// purpose, like the card's places.
GanchosFicha& DelPrograma() {
  static GanchosFicha g;
  return g;
}

GanchosFicha& LosGanchos() {
  static GanchosFicha g = DelPrograma();
  return g;
}

TfrmFichaTurno* Ficha() {
  return plataforma::EstaCargada<TfrmFichaTurno>() ? &plataforma::Ventana<TfrmFichaTurno>() : nullptr;
}

void Mostrar(int frame) {
  RegistrarMensajesFicha();
  frmMsgBox::MostrarFrame(frame, kQuienFicha);
}

// A card that cannot be filled: the support message, and no card.
void ErrorAlAbrir(const char* donde, const std::exception& e) {
  plataforma::RegistrarError(donde, e.what());
  Mostrar(kFrameErrorSoporte);
  plataforma::EjecutarEventosPendientes();
}

// One save and what follows it once it is written: the mirror, the log,
// the list it came from. error: it failed on the database (or the stored
// appointment is gone), nothing written.
struct Intento {
  Guardado g;
  bool error = false;
};

Intento Intentar(int modo, int forzar) {
  Intento r;
  TfrmFichaTurno* f = Ficha();
  if (!f) return r;
  try {
    r.g = FuncTablaTurnos::GuardarTurno(f->LeerCajas(), modo, forzar, f->SinFichaNuevo());
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError("FuncTablaTurnos.GuardarTurno", e.what());
    r.error = true;
    return r;
  }
  if (!r.g.guardado) return r;
  f->OlvidarSinFicha();
  const FuncTurnera::Turno& t = r.g.turno;
  // The row is committed: what follows only reports it, and no failure of it
  // may look like a save that failed.
  plataforma::Protegido("FuncServer.EnviarTurnoWeb", [&] {
    FuncServer::EnviarTurnoWeb(r.g.accion, QString::number(t.id), t.fecha, Franjas::SlotAHora(t.posY), t.posX,
                               t.nombre);
  });
  plataforma::Protegido("Bitacora::AgregarLog", [&] { Bitacora::AgregarLog(r.g.log); });
  if ((ListaARefrescar == 1 || ListaARefrescar == 2) && LosGanchos().refrescarLista) {
    const int lista = ListaARefrescar;
    plataforma::Protegido("FuncTablaTurnos.GuardarTurno / lista", [&] { LosGanchos().refrescarLista(lista); });
  }
  return r;
}

// What the desk sees of a save. anunciarCorte: a save forced from a question
// cuts the length without a word.
void Presentar(const Intento& r, bool anunciarCorte) {
  TfrmFichaTurno* f = Ficha();
  if (r.error) {
    Mostrar(kFrameErrorSoporte);
    return;
  }
  if (r.g.cajaInvalida >= 0) {
    if (f) f->SenalarCaja(r.g.cajaInvalida);
    return;
  }
  switch (r.g.mensaje) {
    case Guardado::kFueraHorario:
      Mostrar(kFrameFueraHorario);
      return;
    case Guardado::kPosicionOcupada:
      FuncSugerencia::MostrarSugerencias(r.g.sugerencias);
      Mostrar(kFramePosicionOcupada);
      return;
    case Guardado::kHoraPasada:
      Mostrar(kFrameHoraPasada);
      return;
    case Guardado::kProfNoDisponible:
      Mostrar(kFrameProfNoDisponible);
      plataforma::EjecutarEventosPendientes();
      return;
    default:
      break;
  }
  if (!r.g.guardado) return;
  if (f) PilaVentanas::CerrarForm(*f);
  if (r.g.acortado && anunciarCorte) Mostrar(kFrameDuracionCorregida);
}

// The answers that save anyway: the save while the catalogue is still up,
// then, once it closed, the card closed (or the failure shown over it).
Intento& Forzado() {
  static Intento r;
  return r;
}

frmMsgBox::Seguimiento GuardarDeTodasFormas() {
  frmMsgBox::Seguimiento s;
  s.antes = [] { Forzado() = Intentar(FichaEdicion, 1); };
  s.despues = [] {
    const Intento r = Forzado();
    Forzado() = Intento{};
    Presentar(r, false);
  };
  return s;
}

// Frame 11: the client registered from the card's name, surname and phone,
// then the record form on it, editing.
QString& ClienteCreado() {
  static QString id;
  return id;
}

}  // namespace

void FijarSeleccionGrilla(std::function<SeleccionGrilla()> leer) { Seleccion() = std::move(leer); }

SeleccionGrilla LeerSeleccionGrilla() {
  if (Seleccion()) return Seleccion()();
  SeleccionGrilla s;
  s.dia = FuncTurnera::Ahora().date();
  return s;
}

void FijarGanchosDelPrograma(GanchosFicha g) {
  DelPrograma() = g;
  LosGanchos() = std::move(g);
}

void FijarGanchosFicha(GanchosFicha g) {
  const GanchosFicha& d = DelPrograma();
  if (!g.abrirFichaCliente) g.abrirFichaCliente = d.abrirFichaCliente;
  if (!g.abrirListaClientes) g.abrirListaClientes = d.abrirListaClientes;
  LosGanchos() = std::move(g);
}
const GanchosFicha& Ganchos() { return LosGanchos(); }

void RegistrarMensajesFicha() {
  frmMsgBox::Registrar(kFramePosicionOcupada, Respuesta::Aceptar, GuardarDeTodasFormas(), kQuienFicha);
  frmMsgBox::Registrar(kFramePosicionOcupada, Respuesta::Rechazar,
                       {{}, [] { PilaVentanas::MostrarForm(plataforma::Ventana<frmSugerencia>()); }}, kQuienFicha);
  frmMsgBox::Registrar(kFrameHoraPasada, Respuesta::Aceptar, {}, kQuienFicha);  // the card stays open for correction
  frmMsgBox::Registrar(kFrameHoraPasada, Respuesta::Rechazar, GuardarDeTodasFormas(), kQuienFicha);
  frmMsgBox::Registrar(kFrameProfNoDisponible, Respuesta::Aceptar, GuardarDeTodasFormas(), kQuienFicha);
  frmMsgBox::Registrar(kFrameProfNoDisponible, Respuesta::Rechazar,
                       {{},
                        [] {
                          if (TfrmFichaTurno* f = Ficha()) PilaVentanas::CerrarForm(*f);
                          ListaTurnosAlDia = 0;
                        }},
                       kQuienFicha);
  frmMsgBox::Seguimiento registrar;
  registrar.antes = [] {
    ClienteCreado().clear();
    TfrmFichaTurno* f = Ficha();
    if (!f) return;
    // The card's boxes stay as they are.
    QString nombre = f->Text1(kNombre)->text();
    QString apellido = f->Text1(kApellido)->text();
    QString telefono = f->Text1(kTelefono)->text();
    try {
      ClienteCreado() = FuncSql::CrearClienteRapido(nombre, apellido, telefono);
    } catch (const plataforma::ErrorFatal&) {
      throw;
    } catch (const std::exception& e) {
      plataforma::RegistrarError("FuncSql.CrearClienteRapido", e.what());
    }
  };
  registrar.despues = [] {
    const QString id = ClienteCreado();
    ClienteCreado().clear();
    if (id.isEmpty()) {
      Mostrar(kFrameErrorSoporte);
      return;
    }
    if (Ganchos().abrirFichaCliente) Ganchos().abrirFichaCliente(id, true);
  };
  frmMsgBox::Registrar(kFrameClienteNoRegistrado, Respuesta::Aceptar, registrar, kQuienFicha);
  frmMsgBox::Registrar(kFrameClienteNoRegistrado, Respuesta::Rechazar, {}, kQuienFicha);
  frmMsgBox::Registrar(kFrameDuracionCorregida, Respuesta::Aceptar, {}, kQuienFicha);
  frmMsgBox::Registrar(kFrameFueraHorario, Respuesta::Aceptar, {}, kQuienFicha);
}

// ---------------------------------------------------------------- openers

void AbrirFichaNueva(int forzar, const QString& idCliente) {
  const SeleccionGrilla sel = LeerSeleccionGrilla();
  if (forzar == 0 && !sel.visible) return;
  Cajas c;
  try {
    FuncTurnera::AsegurarAgenda();
    c = FichaNueva({sel.dia, static_cast<int>(vb::CLng(PosYInicial + sel.filaSel)), sel.colSel}, idCliente);
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    return ErrorAlAbrir("FuncTablaTurnos.AbrirFichaNueva", e);
  }
  TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
  f.Vaciar();
  f.PonerCajas(c);
  FichaEdicion = 0;
  PilaVentanas::MostrarForm(f);
  plataforma::EjecutarEventosPendientes();
}

void AbrirFichaExistente(int forzar, qint64& numero, int movido) {
  const SeleccionGrilla sel = LeerSeleccionGrilla();
  if (forzar == 0 && !sel.visible) return;
  if (numero == 0) numero = vb::CLng(vb::Val(sel.tag));
  Cajas c;
  try {
    std::optional<Celda> celda;
    if (movido == 1) celda = Celda{sel.dia, static_cast<int>(vb::CLng(sel.filaSel)), sel.colSel};
    c = FichaExistente(numero, celda);
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    return ErrorAlAbrir("FuncTablaTurnos.AbrirFichaExistente", e);
  }
  TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
  f.Vaciar();
  f.PonerCajas(c);
  FichaEdicion = 1;
  PilaVentanas::MostrarForm(f);
  f.Text1(kNombre)->setFocus(Qt::OtherFocusReason);
}

void AbrirFichaAsistente(const DatosAsistente& datos, const QString& foto) {
  Cajas c;
  try {
    c = FichaAsistente(datos);
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    return ErrorAlAbrir("FuncTablaTurnos.AbrirFichaAsistente", e);
  }
  TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
  f.Vaciar();
  f.PonerCajas(c);
  f.PonerFoto(foto);
  // Whatever the card held before, the wizard's appointment is a new one.
  FichaEdicion = 0;
  PilaVentanas::MostrarForm(f);
}

// ---------------------------------------------------------------- save

void GuardarTurno(int modo, int forzar) {
  if (!Ficha()) return;
  Presentar(Intentar(modo, forzar), true);
}

}  // namespace FuncTablaTurnos
