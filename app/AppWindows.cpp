/*
 * Starts the program once its application object exists. Qt's Italian texts are installed and the
 * application fonts loaded before any window is created. The manual is placed before the windows
 * as well. All slots of a fixed table are then handed to WindowSet::createAll, and only afterwards
 * is the login window shown. The translator returned is exactly what InstallItalianQtTexts gave.
 */
#include "app/AppWindows.h"

#include "app/Manual.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmLavoro.h"
#include "app/TfrmMenuImpianti.h"
#include "app/TfrmMenuRiepilogo.h"
#include "app/TfrmMenuStats.h"
#include "app/TfrmPassword.h"
#include "clients/TfrmAnagrafica.h"
#include "common/Application.h"
#include "common/Fonts.h"
#include "documents/invoices/TfrmFatture.h"
#include "documents/quotes/TfrmPreventivi.h"
#include "documents/receipts/TfrmRicevute.h"
#include "plants/TfrmTipo1.h"
#include "plants/TfrmTipo2.h"
#include "plants/TfrmTipo3.h"
#include "plants/TfrmTipo4.h"
#include "reports/ii/TfrmAllegatoII.h"
#include "reports/iii/TfrmAllegatoIII.h"
#include "reports/iv/TfrmAllegatoIV.h"
#include "reports/v/TfrmAllegatoV.h"
#include "schedule/TfrmScadenzario.h"
#include "stats/TfrmStatistiche.h"
#include "stats/TfrmStatisticheRic.h"
#include "warehouse/TfrmMagazzino.h"

const std::vector<WindowSlot>& PersistentWindows() {
  // A function-local static: the vector is built on the first call, and every later call returns
  // that same vector by reference. createAll receives the slots in this order, and frmPassword
  // heads it as the window StartWindows shows.
  static const std::vector<WindowSlot> table{
      PersistentWindow("frmPassword", frmPassword),
      PersistentWindow("frmAvvio", frmAvvio),
      PersistentWindow("frmCambiaPassword", frmCambiaPassword),
      PersistentWindow("frmMagazzino", frmMagazzino),
      PersistentWindow("frmMenuRiepilogo", frmMenuRiepilogo),
      PersistentWindow("frmLavoro", frmLavoro),
      PersistentWindow("frmAllegatoII", frmAllegatoII),
      PersistentWindow("frmAllegatoIII", frmAllegatoIII),
      PersistentWindow("frmAllegatoIV", frmAllegatoIV),
      PersistentWindow("frmAllegatoV", frmAllegatoV),
      PersistentWindow("frmAnagrafica", frmAnagrafica),
      PersistentWindow("frmFatture", frmFatture),
      PersistentWindow("frmMenuStats", frmMenuStats),
      PersistentWindow("frmStatistiche", frmStatistiche),
      PersistentWindow("frmRicevute", frmRicevute),
      PersistentWindow("frmStatisticheRic", frmStatisticheRic),
      PersistentWindow("frmPreventivi", frmPreventivi),
      PersistentWindow("frmScadenzario", frmScadenzario),
      PersistentWindow("frmMenuImpianti", frmMenuImpianti),
      PersistentWindow("frmTipo1", frmTipo1),
      PersistentWindow("frmTipo2", frmTipo2),
      PersistentWindow("frmTipo3", frmTipo3),
      PersistentWindow("frmTipo4", frmTipo4),
  };
  return table;
}

void StartWindows() {
  // Every slot is created first; frmPassword, one of those slots, is shown only after createAll
  // has returned.
  WindowSet::createAll(PersistentWindows());
  frmPassword->show();
}

QTranslator* StartProgram() {
  QTranslator* italian = InstallItalianQtTexts();
  Fonts::loadApplicationFonts();
  // Runs before the windows exist. It returns at once when Guida.pdf is already in the data
  // folder, and a failed write only logs a warning, so start-up goes on either way.
  PlaceManualIfMissing();
  StartWindows();
  // Handed back as installed, nullptr included, for the caller to keep.
  return italian;
}
