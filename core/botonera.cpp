/*
 * Drives a form's button-bar movie. The movie is created once per form. Its layout goes out as
 * parallel comma-joined lists of titles, positions, sizes and on/off flags. Each FSCommand from
 * the movie is passed to Atender, which runs protected, drops the command while another is being
 * handled, answers "Valor" by sending the layout, applies the form's icon rules to "teclado" and
 * "ayuda", and hands every other command to the form's action. Conectar must come after
 * CrearBotonera: with no movie it connects nothing.
 */
#include "core/botonera.h"

#include <QPointer>

#include "core/frmteclado.h"
#include "core/pilaforms.h"
#include "movies/pelibotonera.h"
#include "platform/aplicacion.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/vb.h"

namespace Botonera {

namespace {

QString Unir(const QStringList& l) { return l.join(QChar(',')); }

}  // namespace

plataforma::Pelicula* CrearBotonera(plataforma::Forma& forma) {
  // Created only once; later calls return the same movie, whose parent is the form.
  if (!forma.SFBotonera) {
    forma.SFBotonera = new PeliBotonera(&forma);
    forma.SFBotonera->setObjectName(QStringLiteral("SFBotonera"));
  }
  return forma.SFBotonera;
}

void TamanoChico(const QString& nombre, int& ancho, int& alto) {
  // The size depends only on the first three letters of the name: "Cmb1" is 28 by 20, "radio" is
  // 40 by 25, and any other name is 25 by 25.
  const QString tipo = nombre.left(3);
  if (tipo == QStringLiteral("Cmb")) {
    ancho = 28;
    alto = 20;
  } else if (tipo == QStringLiteral("rat") || tipo == QStringLiteral("rad") || tipo == QStringLiteral("lup") ||
             tipo == QStringLiteral("vol")) {
    ancho = 40;
    alto = 25;
  } else {
    ancho = 25;
    alto = 25;
  }
}

void EnviarDiseno(plataforma::Pelicula& peli, const Diseno& d) {
  QStringList titulos, x, y, w, h, en;
  // Every large button is sent as 80 by 40, and all six lists grow together, so entry i of each
  // list describes the same button.
  for (const BotonGrande& b : d.grandes) {
    titulos << b.titulo;
    x << vb::CStr(b.x);
    y << vb::CStr(b.y);
    w << QStringLiteral("80");
    h << QStringLiteral("40");
    en << (b.activo ? QStringLiteral("1") : QStringLiteral("0"));
  }
  std::vector<BotonChico> chicos = d.chicos;
  // With no small buttons, one hidden "Cmb1" at 0,0 is sent, so the small lists are never empty.
  if (chicos.empty()) chicos.push_back({QStringLiteral("Cmb1"), 0, 0, false});
  QStringList ct, cx, cy, cw, ch, cen;
  for (const BotonChico& b : chicos) {
    int ancho = 0, alto = 0;
    TamanoChico(b.nombre, ancho, alto);
    ct << b.nombre;
    cx << vb::CStr(b.x);
    cy << vb::CStr(b.y);
    cw << QString::number(ancho);
    ch << QString::number(alto);
    cen << (b.visible ? QStringLiteral("1") : QStringLiteral("0"));
  }
  peli.SetVariable(QStringLiteral("titulos"), Unir(titulos));
  peli.SetVariable(QStringLiteral("x"), Unir(x));
  peli.SetVariable(QStringLiteral("y"), Unir(y));
  peli.SetVariable(QStringLiteral("w"), Unir(w));
  peli.SetVariable(QStringLiteral("h"), Unir(h));
  peli.SetVariable(QStringLiteral("enables"), Unir(en));
  peli.SetVariable(QStringLiteral("Ctitulos"), Unir(ct));
  peli.SetVariable(QStringLiteral("Cx"), Unir(cx));
  peli.SetVariable(QStringLiteral("Cy"), Unir(cy));
  peli.SetVariable(QStringLiteral("Cw"), Unir(cw));
  peli.SetVariable(QStringLiteral("Ch"), Unir(ch));
  peli.SetVariable(QStringLiteral("Cenables"), Unir(cen));
  // Played only after all twelve variables are set.
  peli.TPlay(QStringLiteral("_root.fifu5"));
}

void CambiarMascaras(plataforma::Pelicula& peli, const QString& enables, const QString& cenables) {
  // An empty mask leaves that list unchanged; with both empty the frame is simply replayed.
  if (!enables.isEmpty()) peli.SetVariable(QStringLiteral("enables"), enables);
  if (!cenables.isEmpty()) peli.SetVariable(QStringLiteral("Cenables"), cenables);
  peli.TPlay(QStringLiteral("_root.fifu2"));
}

void Atender(plataforma::Forma& forma, const QString& comando, const std::function<Diseno()>& diseno,
             const Accion& accion) {
  const QString donde = forma.Name() + QStringLiteral(" / SFBotonera / FSCommand");
  plataforma::Protegido(donde.toUtf8().constData(), [&] {
    // The pending events run next may close the form, so it is watched through a QPointer.
    QPointer<plataforma::Forma> viva(&forma);
    plataforma::EjecutarEventosPendientes();
    if (!viva || viva->OcupadoBotonera == -1) return;  // a command is being handled: this one is lost
    plataforma::GuardaOcupado ocupado(forma);
    if (comando == QStringLiteral("Valor")) {
      if (forma.SFBotonera && diseno) EnviarDiseno(*forma.SFBotonera, diseno());
      return;
    }
    const bool icono = comando == QStringLiteral("teclado") || comando == QStringLiteral("ayuda");
    if (icono) {
      // "ayuda" follows the form's help-icon rule and "teclado" its general icon rule.
      const Iconos regla = comando == QStringLiteral("ayuda") ? forma.IconoAyuda() : forma.Iconos();
      switch (regla) {
        case Iconos::Ignorar:
          return;
        case Iconos::Cerrar:
          PilaVentanas::CerrarForm(forma);
          return;
        case Iconos::CerrarYAlternar:
          PilaVentanas::CerrarForm(forma);
          // The form is closed and the panel is still toggled, because this case falls through to
          // Alternar.
          [[fallthrough]];
        case Iconos::Alternar:
          if (comando == QStringLiteral("teclado"))
            frmTeclado::AlternarTeclado(forma);
          else
            frmTeclado::AlternarAyuda(forma);
          return;
        case Iconos::Respuesta:
          // Respuesta leaves the switch, so the icon command reaches the form's action like any
          // other command.
          break;
      }
    }
    // With no action set, the command is dropped.
    if (accion) accion(comando);
  });
}

void Conectar(plataforma::Forma& forma, std::function<Diseno()> diseno, Accion accion) {
  if (!forma.SFBotonera) return;
  // The form is the connection's context object, so the connection ends with the form; the lambda
  // holds its own copies of the layout and action functions.
  QObject::connect(forma.SFBotonera, &plataforma::Pelicula::FSCommand, &forma,
                   [f = &forma, diseno = std::move(diseno), accion = std::move(accion)](
                       const QString& cmd, const QString&) { Atender(*f, cmd, diseno, accion); });
}

}  // namespace Botonera
