// A test program's main on an off-screen monitor of a given size, with the
// program's scale for it, as a desk with that screen starts.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/aplicacion.h"
#include "platform/pantalla.h"
#include "tests/support/aplicacion_prueba.h"

inline int CorrerEnMonitor(int argc, char** argv, int ancho, int alto, ::testing::TestEventListener* antesDeCada) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("pantalla.json"));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return 2;
  f.write(QStringLiteral(R"({"screens":[{"name":"desk","x":0,"y":0,"width":%1,"height":%2,)"
                         R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
              .arg(ancho)
              .arg(alto)
              .toUtf8());
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  qunsetenv("QT_SCALE_FACTOR");
  plataforma::PrepararEscala(argc, argv);
  plataforma::Aplicacion app(argc, argv);
  PrepararAplicacionDePrueba();
  ::testing::InitGoogleTest(&argc, argv);
  if (antesDeCada) ::testing::UnitTest::GetInstance()->listeners().Append(antesDeCada);
  return RUN_ALL_TESTS();
}
