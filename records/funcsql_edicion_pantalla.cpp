#include "records/funcsql_edicion_pantalla.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "core/archivos.h"
#include "core/bitacora_pantalla.h"
#include "core/fotos_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/funcsql.h"
#include "core/funcsql_edicion.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/frmcli.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "records/globales.h"

namespace FuncSql {

namespace {

const QString kQuien = QStringLiteral("frmCli");

QStringList Lineas(const QWidget* lista) {
  const QString t = FuncControls::TextoCaja(lista);
  // An empty list gives no rows; a trailing line break gives one empty row.
  if (t.isEmpty()) return {};
  return t.split(QStringLiteral("\r\n"));
}

// The message of a refused value, naming its box.
QString TextoRechazo(const ResultadoGuardar& r, const frmCli& f, int coleccion) {
  const QString caja = f.NombreCaja(coleccion, r.caja);
  auto texto = [&](int codigo, const char* diseno) {
    const QString t = TextoIdioma(codigo, diseno);
    return t.contains(QStringLiteral("%1")) ? t.arg(caja) : t;
  };
  switch (r.rechazo) {
    case Rechazo::IdVacio:
      return texto(1102, "Escriba el ID del registro antes de guardarlo.");
    case Rechazo::NoEsNumero:
      return texto(1103, "Escriba solo números en %1, con punto para los decimales.");
    case Rechazo::NoEsEntero:
      return texto(1104, "Escriba un número entero en %1.");
    case Rechazo::NoEsDuracion:
      return texto(1105, "Escriba la duración en minutos en %1.");
    case Rechazo::NickInvalido:
      return texto(1106, "El Nick no puede llevar los signos : ; , ni saltos de línea. Por favor elija uno distinto.");
    case Rechazo::ImporteFuera:
      return r.mensaje;
    case Rechazo::PrecioNegativo:
      return texto(1108, "Un precio no puede ser negativo: escriba en %1 un importe de 0 o más.");
    default:
      return {};
  }
}

// What the answer to a refusal's message does: the refused box takes the
// focus back (none: the message only closes; the focus stays where the
// window puts it).
void VolverAlResponder(int frame, QWidget* caja) {
  frmMsgBox::Registrar(frame, frmMsgBox::Respuesta::Aceptar,
                       {{},
                        [c = QPointer<QWidget>(caja)] {
                          if (c && c->isVisible() && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
                        }},
                       kQuien);
}

}  // namespace

void RegistrarMensajes() {
  frmMsgBox::RegistrarFrame({kFrameDatoInvalido, QStringLiteral("MsgDatoInvalido"), 1101,
                             QStringLiteral("El dato ingresado no es válido."), frmMsgBox::Botones::Uno});
}

void MostrarDatoInvalido(const QString& texto, QWidget* volverA) {
  RegistrarMensajes();
  VolverAlResponder(kFrameDatoInvalido, volverA);
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(kFrameDatoInvalido, kQuien);
  if (QLabel* l = m.TextoFrame(kFrameDatoInvalido)) l->setText(texto);
  PilaVentanas::MostrarForm(m);
}

void LimpiarIdMostrar() { IdMostrar.clear(); }

void CargarTabla(const QString& tabla) {
  LeerTabla(tabla);
  MostrarRegistro();
}

void MostrarRegistro() {
  frmCli& f = plataforma::Ventana<frmCli>();
  const Registro r = LeerRegistro();
  f.TextosCargados.clear();
  for (int i = 0; i < ColeccionEdicion.size(); ++i) {
    QWidget* c = ColeccionEdicion.at(i);
    if (c) {
      FuncControls::PonerTextoCaja(c, i < r.textos.size() ? r.textos.at(i) : QString());
      c->setEnabled(false);
    }
    // As the box holds it, so an untouched box compares equal at the save.
    f.TextosCargados.push_back(c ? FuncControls::TextoCaja(c) : QString());
  }
  if (TablaReg.compare(QStringLiteral("tblEmpleados"), Qt::CaseInsensitive) == 0) {
    f.Check1(2)->setChecked(r.showTurn != 0);
    f.Check1(3)->setChecked(r.showTicket != 0);
    f.Check1(4)->setChecked(r.showSched != 0);
    f.Check1(7)->setChecked(r.allCheck != 0);
    FuncControls::PonerTextoCaja(f.Text4(24), r.servDisp.join(QStringLiteral("\r\n")));
    FuncControls::PonerTextoCaja(f.Text4(25), r.certEmp.join(QStringLiteral("\r\n")));
    // The password is never shown; the dots only say that one is set.
    if (auto* clave = qobject_cast<QLineEdit*>(f.Text4(19)))
      clave->setPlaceholderText(r.conClave ? QStringLiteral("••••••") : QString());
  }
  if (r.existe && !r.foto.isEmpty() && Archivos::ExisteArchivo(CarpetaApp + r.foto)) {
    QString ruta = r.foto;
    Fotos::CargarFoto(f.Image1, ruta);
  } else {
    f.Image1->clear();
  }
  IdMostrar.clear();
}

void AsignarNuevoId(const QString& tabla) {
  QString id;
  try {
    id = IdPropuesto(tabla);
  } catch (const ErrorNuevoId& e) {
    MostrarDatoInvalido(QString::fromUtf8(e.what()));
    return;
  }
  // Only proposed: the desk may type another id (a product's bar code), so
  // the log names the new record when it is saved.
  if (!ColeccionEdicion.isEmpty() && ColeccionEdicion.first())
    FuncControls::PonerTextoCaja(ColeccionEdicion.first(), id);
}

bool GuardarRegistro(const QString& tabla, int silencio) {
  frmCli& f = plataforma::Ventana<frmCli>();
  // Every box is saved as typed, apostrophes too ("O'Neill", a category
  // "Reventa d'Autor" as the category lists keep it): the values are bound.
  Edicion e;
  e.tabla = tabla;
  e.existente = EditaExistente == 1;
  for (const QPointer<QWidget>& c : ColeccionEdicion) e.cajas.push_back(c ? FuncControls::TextoCaja(c) : QString());
  e.cargadas = f.TextosCargados;
  const bool empleados = tabla.compare(QStringLiteral("tblEmpleados"), Qt::CaseInsensitive) == 0;
  if (empleados) {
    e.showTurn = f.Check1(2)->isChecked();
    e.showTicket = f.Check1(3)->isChecked();
    e.showSched = f.Check1(4)->isChecked();
    e.allCheck = f.Check1(7)->isChecked();
    e.servDisp = Lineas(f.Text4(24));
    e.certEmp = Lineas(f.Text4(25));
  }
  const ResultadoGuardar r = GuardarFila(e);
  if (!r.Guardado()) {
    const int frame = FrameDe(r.rechazo);
    if (frame != 0) {
      frmMsgBox::MostrarFrame(frame, frmMsgBox::Botones::Uno, kQuien);
    } else {
      // Once the message is answered the refused box has the focus back, to
      // be typed again.
      const TablaMaestra* m = Maestra(tabla);
      QWidget* caja = r.caja >= 0 && r.caja < ColeccionEdicion.size() ? ColeccionEdicion.at(r.caja).data() : nullptr;
      // Its page first, so the message shows over the box it names, saved
      // from whichever page was on show.
      f.MostrarPaginaDe(caja);
      MostrarDatoInvalido(TextoRechazo(r, f, m ? m->coleccion : 0), caja);
    }
    return false;
  }
  EditaExistente = 0;
  // Saved: the buttons of editing go before the saved message freezes the
  // window as it is.
  f.MostrarBotonesTexto(false);
  if (!e.existente) {
    const QString nuevo = LineaLog(tabla, r.id, 556);
    if (!nuevo.isEmpty()) Bitacora::AgregarLog(nuevo);
  }
  if (!r.lineaLog.isEmpty()) Bitacora::AgregarLog(r.lineaLog);
  IdMostrar = r.id;
  CargarTabla(tabla);
  if (registros::ContarMaestros) registros::ContarMaestros();  // the main screen follows the records
  if (silencio == 0) frmMsgBox::MostrarFrame(kFrameDatosGuardados, frmMsgBox::Botones::Uno, kQuien);
  if (NuevoCliDesdeTicket == 1 && frmCli::Enchufado(registros::ClienteNuevoTicket)) registros::ClienteNuevoTicket(r.id);
  return true;
}

void BorrarRegistro(const QString& tabla, int confirmado) {
  if (IdEdicion.isEmpty()) return;  // an empty table: nothing to delete
  if (confirmado == 0) {
    frmMsgBox::MostrarConfirmarBorrado(NombreParaBorrar(tabla, LeerRegistro()), kQuien);
    return;
  }
  IdMostrar = BorrarFila(tabla, IdEdicion);
  CargarTabla(tabla);
  if (registros::ContarMaestros) registros::ContarMaestros();
}

void AvisarEdicion() { frmMsgBox::MostrarFrame(kFrameGuardarRegistro, frmMsgBox::Botones::Dos, kQuien); }

}  // namespace FuncSql
