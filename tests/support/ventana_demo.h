// A small working window for the tests of the window kit: a title, two
// labels, two text boxes that remember being left, a toolbar of three big
// buttons and a selector, and, when asked, the background of a window that
// can be covered. Its own toolbar action records the commands it receives.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <vector>

#include "core/botonera.h"
#include "core/frmteclado.h"
#include "core/globales_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/forma.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"

class VentanaDemo : public plataforma::Forma {
 public:
  VentanaDemo(const QString& nombre, const QString& numero, double ancho, double alto, bool fondo)
      : Forma(nombre), ancho_(ancho), alto_(alto), fondo_(fondo) {
    SetCaption(numero);
    SetTag(QStringLiteral("!449"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
  }

  void Cargar() override {
    Move(0, 0, ancho_, alto_);
    lblTitulo = new QLabel(QStringLiteral("Título"), this);
    QFont grande = lblTitulo->font();
    grande.setPointSize(14);
    grande.setBold(true);
    lblTitulo->setFont(grande);
    const char* textos[] = {"!33", "!7"};
    for (int i = 0; i < 2; ++i) {
      QLabel* l = Label1.Agregar(i, new QLabel(this));
      l->setProperty("Tag", QString::fromLatin1(textos[i]));
      Colocar(l, 300, 900 + i * 600, 1500, 300);
      QLineEdit* t = Text1.Agregar(i, new QLineEdit(this));
      t->setObjectName(QStringLiteral("Text1_%1").arg(i));
      Colocar(t, 1800, 870 + i * 600, 2400, 360);
      SeguirFoco(t);
    }
    if (fondo_) PilaVentanas::CrearFondo(*this);
    Botonera::CrearBotonera(*this);
    Botonera::Conectar(
        *this, [this] { return Diseno(); },
        [this](const QString& c) {
          comandos.push_back(c);
          if (alComando) alComando(c);
        });
    modInterface::AplicarInterfaz(*this, SFBotonera);
  }

  // Three big buttons in a column at the right (those that fit), a selector
  // above them.
  Botonera::Diseno Diseno() const {
    const double x = Width() / 15 - 95;
    const double alto = Height() / 15;
    Botonera::Diseno d;
    d.grandes = {
        {QStringLiteral("Aceptar"), x, 60}, {QStringLiteral("Buscar"), x, 108}, {QStringLiteral("Cerrar"), x, 156}};
    for (auto& b : d.grandes) b.activo = b.y + 48 <= alto;
    d.chicos = {{QStringLiteral("Cmb1"), x + 26, 36}};
    return d;
  }

  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  std::vector<QString> comandos;
  std::function<void(const QString&)> alComando;

 private:
  double ancho_, alto_;
  bool fondo_;
};

// The main window's stand-in: full screen, at the bottom of the stack.
class Principal : public VentanaDemo {
 public:
  Principal() : VentanaDemo(QStringLiteral("frmPrincipal"), QStringLiteral("25"), 0, 0, true) {
    FijarOcupaPantalla(true);
    FijarSeAnuncia(false);
  }
};

// Distinct window classes for the registry, one per number.
template <int N>
class Demo : public VentanaDemo {
 public:
  static inline QString nombre = QStringLiteral("frmDemo%1").arg(N);
  static inline double ancho = 6000;
  static inline double alto = 4200;
  static inline bool fondo = true;
  static inline plataforma::ReglaIconos iconos = plataforma::ReglaIconos::Alternar;
  Demo() : VentanaDemo(nombre, QString::number(N), ancho, alto, fondo) { FijarIconos(iconos); }
};

// Leaves no window, stack entry or overlay state behind for the next test.
inline void LimpiarVentanas() {
  PilaForms.clear();
  for (plataforma::Forma* f : plataforma::Cargadas()) delete f;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TecladoVisible = 0;
  AyudaVisible = 0;
  CtrlFoco = nullptr;
  NoDescargar = 1;
  PeliMenu = nullptr;
  frmTeclado::FijarBloqMayus(false);
  PilaVentanas::FijarCierre(nullptr);
}

// The screen of the tests: 1024 x 768 unless a test asks for another size.
inline plataforma::Pantalla& PantallaDePrueba(int ancho = 1024, int alto = 768) {
  plataforma::Pantalla& p = plataforma::Pantalla::Instancia();
  p.FijarTamano(ancho, alto);
  p.Asegurar();
  return p;
}
