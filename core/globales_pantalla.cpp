#include "core/globales_pantalla.h"

#include "core/cajastexto.h"
#include "core/comprobacion_pantalla.h"
#include "core/frmprincipal.h"
#include "core/frmtextbox.h"
#include "core/funclang.h"
#include "platform/aplicacion.h"
#include "platform/forma.h"
#include "platform/traduccion.h"

void ReiniciarGlobalesPantalla() {
  PilaForms.clear();
  CtrlFoco.clear();
  CtrlDestino.clear();
  FormPendiente.clear();
  PeliMenu.clear();
  ColeccionEdicion.clear();
  ImgFoto.clear();
  NoDescargar = 1;
  // The tests' stand-ins for the machine's beep and for the Tab key give way
  // to the real ones.
  CajasTexto::FijarPitido(nullptr);
  CajasTexto::FijarEnviarTab(nullptr);
  // What the program puts together (programa/componer.cpp) is emptied: the
  // main window's places and services, the start-up's next steps, the
  // writer of the initial balance. The program fills them once; the window
  // tests' main fills them again after this reset.
  frmPrincipal::FijarEnlaces({});
  frmPrincipal::Servicio() = {};
  FuncLang::FijarArranque(nullptr, nullptr);
  frmTextBox::FijarAjusteSaldo(nullptr);
  // A check of the day scheduled or under way belongs to the test that began it.
  Comprobacion::DetenerComprobacionDeFondo();
  // The toolkit's texts speak as the application object made them, until a
  // language load says otherwise.
  plataforma::TraducirTextosDeQt(plataforma::kLenguaAntesDeLaBase);
}
