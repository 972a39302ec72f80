#include "app/AppWindows.h"
#include "app/Manual.h"
#include "common/Application.h"
#include "common/Fonts.h"

int main(int argc, char** argv) {
  // Drawing never depends on the graphics hardware.
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  const PooledThreadsEnded threadsEnded;
  VelontraApplication app(argc, argv);
  InstallItalianQtTexts();
  Fonts::loadApplicationFonts();
  PlaceManualIfMissing();
  StartWindows();
  return app.exec();
}
