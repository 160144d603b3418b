// The base of every form of the program: a child widget of the screen with
// the window's name, its number (Caption), its title code (Tag), a geometry in
// twips, the optional frozen-picture holder with its background movie, the
// toolbar movie and the title label, arrays of controls by name, and a public
// Descargar that unloads it.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

// 1 while the program runs: the windows that stay loaded (the message
// catalogue, the wheel picker, the before/after photo window) refuse to
// unload. Shutdown sets it to 0 before it unloads every window. (Kept with
// the program's shared state: ReiniciarGlobalesPantalla puts it back to 1.)
inline int NoDescargar = 1;

namespace plataforma {

class Pelicula;

// Font family every text of the program is set in (the application's font,
// chosen once at start).
QString FuentePrograma();

// An array of controls of one form, by index ("Label1(23)", "Text1(0)").
// Indexes need not be contiguous; a missing index is an error when used.
class ArregloBase {
 public:
  explicit ArregloBase(QString nombre) : nombre_(std::move(nombre)) {}
  virtual ~ArregloBase() = default;
  ArregloBase(const ArregloBase&) = delete;
  ArregloBase& operator=(const ArregloBase&) = delete;

  const QString& Nombre() const { return nombre_; }
  bool Existe(int i) const;
  // The control at that index; throws std::out_of_range when there is none.
  QWidget* Elemento(int i) const;
  // Highest and lowest index in use; -1 and 0 for an empty array.
  int UBound() const;
  int LBound() const;
  int Cantidad() const;
  std::vector<int> Indices() const;
  // The index below `hasta` whose control is w; -1 when none is (a window's
  // key filter asking which of its boxes an event is for).
  int IndiceDe(const QObject* w, int hasta) const;

 protected:
  void Poner(int i, QWidget* w);
  void Sacar(int i);

 private:
  QString nombre_;
  std::map<int, QPointer<QWidget>> elementos_;
};

template <class T>
class Arreglo : public ArregloBase {
 public:
  using ArregloBase::ArregloBase;
  T* operator()(int i) const { return static_cast<T*>(Elemento(i)); }
  T* Agregar(int i, T* control) {
    Poner(i, control);
    return control;
  }
  // Removes the control of that index and destroys it.
  void Quitar(int i) {
    if (!Existe(i)) return;
    QWidget* w = Elemento(i);
    Sacar(i);
    delete w;
  }
};

// A picture box: shows its picture exactly as it is, also while its window
// is disabled (a frozen window must look as it was, not greyed out).
class CuadroImagen : public QLabel {
  Q_OBJECT
 public:
  explicit CuadroImagen(QWidget* padre = nullptr) : QLabel(padre) {}

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// What a window does with its toolbar's keyboard and help icons.
enum class ReglaIconos {
  Alternar,         // show and hide the overlay
  Ignorar,          // nothing
  Respuesta,        // the window's own action takes them like any command
  CerrarYAlternar,  // the window closes itself first, then toggles
  Cerrar,           // the window closes itself
};

class Forma : public QWidget {
  Q_OBJECT

 public:
  // nombre: the window's name ("frmCli"); the form is a child of the screen
  // unless another parent is given. Forms start hidden.
  explicit Forma(const QString& nombre, QWidget* padre = nullptr);
  ~Forma() override;

  const QString& Name() const { return nombre_; }
  // The window number; the help page shown for it is this number + 30.
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& c) { caption_ = c; }
  // "!n": the window's title is language text n.
  const QString& Tag() const { return tag_; }
  void SetTag(const QString& t) { tag_ = t; }

  // Geometry in twips, kept exactly (a centred window may sit on half a
  // pixel); the widget takes the nearest pixels.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v);
  void SetTop(double v);
  void SetWidth(double v);
  void SetHeight(double v);
  void Move(double left, double top, double width, double height);

  // The form's own enabled state (the screen behind it is always enabled).
  bool Enabled() const;
  void SetEnabled(bool e);

  // Places one of the form's controls, in twips from the form's corner.
  static void Colocar(QWidget* control, double left, double top, double width, double height);
  // The form's title label (lblTitulo): the text in bold at `puntos` points.
  QLabel* CrearTitulo(const QString& texto, double puntos);

  // Optional parts; null when the form has none.
  QLabel* picFondo = nullptr;      // frozen picture holder, normally hidden
  Pelicula* SFondo = nullptr;      // background movie inside picFondo
  Pelicula* SFBotonera = nullptr;  // toolbar movie over the whole form
  QLabel* lblTitulo = nullptr;     // title label

  // Busy flag of the toolbar handler: 0 idle, -1 busy.
  int OcupadoBotonera = 0;

  // Facts of the window, set by its constructor. Iconos is the rule of the
  // keyboard icon, and of the help icon unless the window gives that one its
  // own rule (IconoAyuda).
  ReglaIconos Iconos() const { return iconos_; }
  ReglaIconos IconoAyuda() const { return ayudaPropia_ ? ayuda_ : iconos_; }
  // Laid out over the whole screen (the main window) instead of centred above
  // the keyboard band.
  bool OcupaPantalla() const { return ocupaPantalla_; }
  // The windows below are told when it opens and closes, and the active one
  // is frozen under it (not for the main window or the closing window).
  bool SeAnuncia() const { return seAnuncia_; }

  // The array of that name, made on first use.
  template <class T>
  Arreglo<T>& Controles(const QString& nombre) {
    auto it = arreglos_.find(nombre);
    if (it == arreglos_.end()) it = arreglos_.emplace(nombre, std::make_unique<Arreglo<T>>(nombre)).first;
    return static_cast<Arreglo<T>&>(*it->second);
  }
  // The array of that name, null when the form has none.
  ArregloBase* BuscarArreglo(const QString& nombre) const;

  // The load handler: builds and lays out the form. Run once by the window
  // registry when the form is first used.
  virtual void Cargar() {}
  // Unloads the form: it leaves the registry at once, hides and is destroyed
  // when control returns to the event loop. A form that stays loaded while
  // the program runs (see PermaneceCargada) is only hidden while NoDescargar
  // is 1.
  virtual void Descargar();

 protected:
  // Work of the form's own unload, run before it goes.
  virtual void AlDescargar() {}
  // Forms that refuse to unload while the program runs (NoDescargar = 1).
  void PermaneceCargada(bool p) { permanece_ = p; }
  void FijarIconos(ReglaIconos r) { iconos_ = r; }
  void FijarIconoAyuda(ReglaIconos r) {
    ayuda_ = r;
    ayudaPropia_ = true;
  }
  void FijarOcupaPantalla(bool o) { ocupaPantalla_ = o; }
  void FijarSeAnuncia(bool a) { seAnuncia_ = a; }

 private:
  void AplicarGeometria();

  QString nombre_;
  QString caption_;
  QString tag_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool permanece_ = false;
  ReglaIconos iconos_ = ReglaIconos::Alternar;
  ReglaIconos ayuda_ = ReglaIconos::Alternar;
  bool ayudaPropia_ = false;
  bool ocupaPantalla_ = false;
  bool seAnuncia_ = true;
  std::map<QString, std::unique_ptr<ArregloBase>> arreglos_;
};

// Guard of a toolbar handler's busy flag: set while it lives, cleared on every
// way out, exceptions included.
class GuardaOcupado {
 public:
  explicit GuardaOcupado(Forma& f) : forma_(&f) { f.OcupadoBotonera = -1; }
  ~GuardaOcupado() {
    if (forma_) forma_->OcupadoBotonera = 0;
  }
  GuardaOcupado(const GuardaOcupado&) = delete;
  GuardaOcupado& operator=(const GuardaOcupado&) = delete;

 private:
  QPointer<Forma> forma_;
};

}  // namespace plataforma
