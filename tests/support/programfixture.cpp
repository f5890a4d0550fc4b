#include "programfixture.h"

#include "drill/frmmultiply.h"
#include "shell/mdiform.h"
#include "app/windownames.h"
#include "controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace numbrook {

ProgramFixture::ProgramFixture(const QByteArray& agreement)
{
    QStandardPaths::setTestModeEnabled(true);
    const QDir data(QStringLiteral(NUMBROOK_DATA_DIR));
    for (const QString& name : {QStringLiteral("license.txt"), QStringLiteral("gsmile.bmp"),
                                QStringLiteral("bsmile.bmp")})
        QFile::copy(data.filePath(name), m_dir.filePath(name));
    if (!agreement.isEmpty())
        writeFile(QStringLiteral("agree.dat"), agreement);
    program = std::make_unique<Program>(platform, m_dir.path());
    program->setUserDataDir(userDataDir());
}

ProgramFixture::~ProgramFixture()
{
    program.reset();
    // Windows unloaded during the test are deleted later; let that happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramFixture::writeFile(const QString& name, const QByteArray& content) const
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write the test file %s", qPrintable(name));
}

QByteArray ProgramFixture::readFile(const QString& name) const
{
    QFile file(m_dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramFixture::removeFile(const QString& name) const
{
    QFile::remove(m_dir.filePath(name));
}

void ProgramFixture::start()
{
    program->start();
}

QStringList ProgramFixture::menuBarTexts() const
{
    QStringList texts;
    if (mainWindow()) {
        for (const QAction* action : mainWindow()->menuBar()->actions())
            texts << action->text();
    }
    return texts;
}

void ProgramFixture::chooseMenu(const QString& objectName)
{
    for (QAction* action : mainWindow()->menuBar()->actions()) {
        if (action->objectName() == objectName) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu item %1 on show").arg(objectName)));
}

frmMultiply* ProgramFixture::playTestRound(std::initializer_list<bool> rightAnswers)
{
    chooseMenu(QStringLiteral("mnuStart"));
    auto* drill = windows().window<frmMultiply>(QString::fromLatin1(windows::kMultiply));
    if (!drill)
        return nullptr;
    const auto button = [drill](const char* name) { return control<QPushButton>(drill, QLatin1String(name)); };
    const auto factor = [drill](const char* name) {
        return control<QLabel>(drill, QLatin1String(name))->text().toInt();
    };
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    for (const bool right : rightAnswers) {
        QTest::mouseClick(button("cmdNext"), Qt::LeftButton);
        const int product = factor("Label1") * factor("Label2");
        control<QLineEdit>(drill, QStringLiteral("txtDiff"))
            ->setText(QString::number(right ? product : product + 1));
        QTest::mouseClick(button("cmdCheck"), Qt::LeftButton);
    }
    return drill;
}

} // namespace numbrook
