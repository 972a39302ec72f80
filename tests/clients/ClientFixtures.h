#pragma once
// Client records for the tests: a card as the editor saves it (every flag "No") with the given
// fields, and an archive made of such cards.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <initializer_list>
#include <memory>

#include "clients/ClientRecord.h"
#include "clients/TfrmAnagrafica.h"
#include "common/RecordLayout.h"
#include "tests/support/TestEnv.h"

using ClientValues = QList<QPair<const char*, QString>>;

inline Record ClientCard(ClientValues fields) {
  Record r(RecordLayout::of(kClientRecord));
  for (const PlacedField& f : r.layout().fields())
    if (f.kind == FieldKind::Flag) r.setFlag(f.name, false);
  for (const auto& [name, value] : fields) r.setText(QString::fromLatin1(name), value);
  return r;
}

inline QByteArray ClientArchive(std::initializer_list<ClientValues> cards) {
  QByteArray bytes;
  for (const ClientValues& c : cards) bytes += ClientCard(c).bytes();
  return bytes;
}

// The blank card Delete leaves behind.
inline QByteArray BlankClientCard() {
  return ClientCard({{"Cognome", "SCHEDA VUOTA"}, {"Note", "Scheda disponibile per registrare nuovi dati."}}).bytes();
}

inline QString Si() { return QStringLiteral("S\u00ec"); }

// A case's environment with the persistent windows created and the client editor shown and
// active, so that its fields get their focus events.
inline std::unique_ptr<TestEnv> OpenClientEditor() {
  auto env = std::make_unique<TestEnv>();
  env->createWindows();
  ShowActive(frmAnagrafica);
  return env;
}
