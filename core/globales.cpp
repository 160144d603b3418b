#include "core/globales.h"

#include "core/archivobd.h"
#include "core/compactacion.h"
#include "core/comprobacion.h"
#include "core/inicio.h"
#include "core/sesion.h"
#include "platform/bd.h"
#include "platform/errores.h"

void ReiniciarGlobales() {
  plataforma::OlvidarAvisos();
  // The tests' stand-ins for the machine (the desktop's locale, a failing
  // step of the compaction or of bringing the file up to date, the free
  // space of a folder) give way to the real ones.
  FuncLang::FijarLocaleUsuario({});
  Compactacion::FijarFallaDePrueba(nullptr);
  bd::conexion::FijarPasoDePrueba(nullptr);
  ArchivoBd::FijarEspacioLibreDePrueba(nullptr);
  Comprobacion::ExigirComprobacionCompleta(false);
  Comprobacion::RechazarCopias(QString());
  CarpetaApp.clear();
  CarpetaDatos.clear();
  PathCursorMano.clear();
  ColIdioma = 1;
  CodLangActivo.clear();
  Idioma.clear();
  TextoVacio.clear();
  ClaveAdmin.clear();
  VersionActual.clear();
  IdUsuario.clear();
  NivelUsuario = 0;
  FuncSql::SesionAdministrador = 0;
  SesionIniciada = 0;
  Iniciado = 0;
  LocaleDecimalPrevio.clear();
  LocaleMilesPrevio.clear();
  LocaleHoraPrevio.clear();
  TasaImpuesto = 0;
  FaltanDatos = {0, 0, 0, 0, 0};
  ActualizacionAnunciada = 0;
  VersionNueva.clear();
  ContadorLog = 0;
  BufferLector.clear();
  TecladoVisible = 0;
  AyudaVisible = 0;
  PasoAguarde = 0;
  AvanceAguarde = 0;
  ModoTextBox = 0;
  TextoAnterior.clear();
  CierreEnCurso = 0;
  PosCombo = 0;
  TopeCombo = 0;
  TablaComboPend.clear();
  CatElegida.clear();
  ComboDesdeTicket = 0;
  TablaReg.clear();
  TipoReg.clear();
  RutaFoto.clear();
  IdMostrar.clear();
  NoEncontrado = 0;
  Editando = 0;
  EditaExistente = 0;
  NuevoCliDesdeTicket = 0;
  DesdeCreaTicket = 0;
  DesdeTomaTurnos = 0;
  CliDesdeFichaTurno = 0;
  TablaEdicion.clear();
  IdEdicion.clear();
}
