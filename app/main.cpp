#include "app/AppWindows.h"
#include "common/Application.h"

int main(int argc, char** argv) {
  // Drawing never depends on the graphics hardware.
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  const PooledThreadsEnded threadsEnded;
  VelontraApplication app(argc, argv);
  StartProgram();
  return app.exec();
}
