// The main-menu movie: the whole surface of the main window. It starts dark,
// shows the intro with the login panel already taking keys (a touch ends the
// intro), and after a password the main screen:
// the 13-button menu, the open-ticket board, the appointment feed, the
// employee strip, the search tabs, the event log, the caller pop-ups and the
// update prompt. It is dark and made for a finger: large targets, lists that
// a finger drags when they hold more than fits, readable from 1024 x 768 up.
//
// What the window tells it (SetVariable, then TPlay where one is named):
//   titulos (13 captions joined by ",")                 "_root.ff.fifu"  intro, then the login panel
//   Login ("NL" or name::surname::photo::level), LoginC  "_root.fifu8"    the login's answer
//   txtqzver.text                                                         the version shown
//   canttkT, canttk, id, servicios, nombre, precios, foto, tckcolor
//                                                        "_root.fifu2"    the ticket board
//   canttur, Tid, Tnombre, Tfecha, Thora, Trest, Trecurso
//                                                        "_root.fifu3"    the appointment feed
//   Eids, efoto, Ecanservs                               "_root.fifu12"   the employee strip
//   CIDnom, CIDtel, CIDtit, CIDfot                       "_root.fifu9"    a caller pop-up (60 s)
//   _root.log.logt.text                                                   the event log panel
//                                                        "_root.fifu13", "_root.fifu14"
//                                                                         the search box opening, closing
//   vervar                                               "_root.fifu16"   the update prompt
//   nuevaw / sacaw                                       "_root.fifu5" / "_root.fifu6"
//                                                                         frames of windows opened above
// Lists are joined by "::"; a ticket's lines by ";;", each ending in its done
// and unassigned flags. What it tells the window (FSCommand): "Valor" once
// loaded, "L" + the password typed, "Empezar" after an accepted login, "0" to
// "12" for the menu buttons (the login panel's exit sends "12"), "A" + an
// appointment, "T" + a ticket, "busq" for the search box, "Esp" + a nick,
// "Bvis" + the search tab, "xtel" + a caller's number, "UPD" for the update.
//
// The movie's parts each have their file: pelimenu_login (the panel and its
// keypad), pelimenu_tiles (the menu's buttons and the cards over the menu),
// pelimenu_board, pelimenu_feed, pelimenu_strip and pelimenu_log; this
// class's own file holds the scenes, the layout and the drawing.
#pragma once

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>
#include <vector>

#include "movies/marcosventanas.h"
#include "platform/pelicula.h"

class QLineEdit;

namespace menu {
class BotonMenu;
class AreaTablero;
class AreaTurnos;
class AreaTira;
class AreaLog;
class PanelIngreso;
class AvisoLlamada;
class AvisoActualizacion;
class CapaMarcos;
}  // namespace menu

namespace peli {

// The class keeps the movie's name inside the movies' namespace, apart from
// the program-wide pointer PeliMenu that the publishers use.
class PeliMenu : public plataforma::Pelicula {
  Q_OBJECT

 public:
  explicit PeliMenu(QWidget* padre = nullptr);
  ~PeliMenu() override;

  void SetVariable(const QString& nombre, const QString& valor) override;
  // The board's slide and the login panel's shake jump to their end.
  void Reposar() override;

  // The appointment feed handed over as values, one per appointment in each
  // list (the same as canttur, Tid, Tnombre, Tfecha, Thora, Trest and
  // Trecurso followed by "_root.fifu3", without joining and splitting the
  // lists): it is shown at once. canttur reads back as the count.
  struct FeedTurnos {
    QStringList ids, nombres, fechas, horas, servicios, empleados;
  };
  void MostrarTurnos(FeedTurnos t);

  // What the window that owns the movie gives it from the program's
  // settings: the program folder (the strip's photos are kept relative to
  // it) and texts of the active language.
  struct Datos {
    QString carpetaPrograma;
    QString claveIncorrecta;  // under a refused password
    QString buscar;           // the search box's placeholder
  };
  void FijarDatos(Datos d);

  // What the movie shows: nothing yet, the intro, the login panel, the menu.
  enum class Escena { Inicio, Intro, Ingreso, Menu };
  Escena EscenaActual() const { return escena_; }

  // Where the window's search box goes, in the movie's coordinates.
  QRect RectBusqueda() const;
  // Where the login panel is, in the movie's coordinates.
  QRect RectIngreso() const { return rectIngreso_; }
  // Where the intro's brand is drawn (the window puts its progress boxes
  // under it).
  double Escala() const;

  // Where a control of the movie is, in the movie's coordinates; an empty
  // rectangle when it is not shown. Names: "menu:n", "pestana:n", "busq",
  // "ticket:<number>", "pagina:+" / "pagina:-", "turno:<id>", "emp:<nick>",
  // "tecla:<key>" ("1", "a", "ABC", "123", "borrar", "mayus"), "entrar",
  // "salir", "volver", "usuario", "llamada:<number>", "llamada_cerrar:<number>", "upd:si", "upd:no",
  // "equipo" (the strip's badge, which counts the employees it shows),
  // "panel:tablero", "panel:turnos" (the open tickets' and the coming
  // appointments' panels, their titles included).
  QRect RectDe(const QString& nombre) const;
  // The masked password box of the login panel.
  QLineEdit* CampoClave() const { return clave_; }
  // True from a password sent until its answer comes: the panel says it is
  // checking and another Enter does nothing.
  bool Comprobando() const { return comprobando_; }
  // What the panel says under the last refused password ("" for none).
  const QString& ErrorDeIngreso() const { return errorIngreso_; }
  // What the board, the feed, the strip and the log panel hold now.
  int TicketsMostrados() const;
  int PaginaTablero() const { return pagina_; }
  int TurnosMostrados() const;
  // The texts of row i of the feed (name, date, time, service, employee) and
  // of ticket i of the board (client, then its lines), as the movie read them.
  QStringList FilaTurno(int i) const;
  QStringList TextosTicket(int i) const;
  int EmpleadosMostrados() const;
  int LlamadasMostradas() const;
  bool AvisoActualizacionVisible() const;
  QStringList LineasLog() const;
  // The rows line i of the log takes on the panel (a long line wraps).
  int FilasLog(int i) const;
  bool BusquedaResaltada() const { return resaltarBusqueda_ > 0.5; }

 signals:
  // The scene changed (the window hides its search box while the login
  // panel shows).
  void EscenaCambiada();
  // Its parts were laid out again for a new size (the window places its own
  // boxes over them).
  void Dispuesto();

 protected:
  void Reproducir(const QString& destino) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  friend class menu::AreaTablero;
  friend class menu::AreaTurnos;
  friend class menu::AreaTira;
  friend class menu::AreaLog;
  friend class menu::PanelIngreso;
  friend class menu::CapaMarcos;
  friend class menu::AvisoLlamada;

  struct LineaTicket {
    QString descripcion;
    bool hecha = false;
    bool sinAsignar = false;
  };
  struct TicketTablero {
    QString id, nombre, precio, foto;
    bool sinEmpleado = false;
    std::vector<LineaTicket> lineas;
  };
  struct EmpleadoTira {
    QString nick, foto;
    int pendientes = 0;
  };
  // The login panel with its keypad, and the menu's tiles (entries, search
  // tabs, board pages), made once.
  void CrearIngreso();
  void CrearBotones();
  void Disponer();
  QString RutaFoto(const QString& ruta) const;
  void CambiarEscena(Escena e);
  void MostrarMenu(bool animado);
  void Intro();
  void TerminarIntro();
  void Respuesta();
  void Entrar();
  void FijarComprobando(bool si);
  void Tecla(const QString& tecla);
  void CambiarTeclado(bool letras);
  void Tablero();
  void Turnos();
  void Tira();
  // The strip panel's badge with the count of employees shown; empty when
  // none is shown.
  QRectF RectCuentaEquipo() const;
  void Llamada();
  void QuitarLlamada(menu::AvisoLlamada* w);
  void OrdenarLlamadas();
  void Actualizacion();
  void Sacudir();

  // What the window said.
  Datos datos_;
  Escena escena_ = Escena::Inicio;
  QStringList titulos_;
  QString nombreUsuario_, nivelUsuario_, fotoUsuario_;
  QString version_;
  QString errorIngreso_;
  int pagina_ = 0;
  int pestana_ = 0;

  // Animations: the intro, the board's slide, the search box's ring.
  QVariantAnimation intro_;
  QVariantAnimation entrada_;
  QVariantAnimation busqueda_;
  QVariantAnimation sacudida_;
  double progresoIntro_ = 0;
  double resaltarBusqueda_ = 0;

  // What the board, the feed and the strip show.
  std::vector<TicketTablero> tickets_;
  QStringList tIds_, tNombres_, tFechas_, tHoras_, tServicios_, tEmpleados_;
  std::vector<EmpleadoTira> empleados_;
  static constexpr int kPorPagina = 20;
  int Paginas() const;

  // The login panel.
  menu::PanelIngreso* ingreso_ = nullptr;
  QLineEdit* clave_ = nullptr;
  std::vector<menu::BotonMenu*> teclasNum_;
  std::vector<menu::BotonMenu*> teclasLetras_;
  menu::BotonMenu* entrar_ = nullptr;
  menu::BotonMenu* salir_ = nullptr;
  menu::BotonMenu* volver_ = nullptr;  // back to the menu, when someone is logged in already
  bool letras_ = false;
  bool mayus_ = false;
  QString tecleadoAntes_;  // typed before the intro, while the window was dark
  bool comprobando_ = false;
  bool pasandoAlaClave_ = false;  // a key handed to the password box is on its way
  QTimer sinRespuesta_;
  // While a password is checked the hidden menu is drawn off the screen, a
  // piece a turn, so that its first real frame finds the glows, the type and
  // the pictures made (each is made once and kept).
  void Precalentar();
  void PrecalentarUno();
  std::vector<QPointer<QWidget>> porPrecalentar_;
  QTimer precalentar_;
  static constexpr int kSinRespuestaMs = 15000;

  // The main screen.
  std::vector<menu::BotonMenu*> botones_;
  std::vector<menu::BotonMenu*> pestanas_;
  menu::BotonMenu* paginaAnterior_ = nullptr;
  menu::BotonMenu* paginaSiguiente_ = nullptr;
  menu::AreaTablero* tablero_ = nullptr;
  menu::AreaTurnos* turnos_ = nullptr;
  menu::AreaTira* tira_ = nullptr;
  menu::AreaLog* log_ = nullptr;
  menu::CapaMarcos* marcos_ = nullptr;  // frames of windows opened above, on top of everything
  std::vector<QPointer<menu::AvisoLlamada>> llamadas_;
  menu::AvisoActualizacion* actualizacion_ = nullptr;

  // Rectangles of the main screen, computed by Disponer.
  QRect cabecera_, panelMenu_, panelLog_, panelTablero_, panelTurnos_, panelTira_;
  QRect lugarTablero_;  // where the board rests inside its panel
  // The board slid right of its place by `resto` of its slide (1 where the
  // slide starts, 0 at rest), showing only what has reached its panel.
  void DeslizarTablero(double resto);
  bool empezarPendiente_ = false;  // "Empezar" goes once the board is in
  QRect pildora_;                  // the search box's frame drawn by the movie
  QRect tarjetaUsuario_;
  QRect rectIngreso_;
  peli::MarcosVentanas marcosVentanas_;
};

}  // namespace peli
