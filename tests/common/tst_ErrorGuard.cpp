/*
 * Checks that an exception escaping a slot does not end the program. TestEnv's recorded interface
 * must get exactly one error message carrying the shared unexpected-error text.
 */
#include <QPushButton>
#include <QTest>

#include "common/Application.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

class ErrorGuard : public QObject {
  Q_OBJECT
 private slots:
  void anEscapedExceptionBecomesAnErrorMessage() {
    TestEnv env;
    QPushButton button("x");
    int after = 0;
    connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("boom"); });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(env.ui.messages.size(), 1);
    QCOMPARE(env.ui.lastKind(), MessageKind::Error);
    QCOMPARE(env.ui.lastText(), QString::fromUtf8(kUnexpectedErrorText));
    // The program goes on: the next event is handled as usual.
    connect(&button, &QPushButton::pressed, [&] { ++after; });
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(after, 1);
  }
};

VELONTRA_TEST(ErrorGuard)
#include "tst_ErrorGuard.moc"
