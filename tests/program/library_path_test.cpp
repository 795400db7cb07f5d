// The program started from a folder that holds files named like the libraries it links: the
// loader must take the system's libraries, never a file of the folder the user happens to be in.
#include "program_testing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class LibraryPathTest : public QObject {
    Q_OBJECT

private slots:
    void librariesInWorkingFolderAreNotLoaded();
};

void LibraryPathTest::librariesInWorkingFolderAreNotLoaded()
{
    if (const QByteArray missing = MissingForProgramTest({"xdotool"}); !missing.isEmpty())
        QSKIP(missing.constData());

    QTemporaryDir workDir;
    QTemporaryDir runtimeDir;
    QVERIFY(workDir.isValid() && runtimeDir.isValid());
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Not libraries at all: a loader that opened one of them would stop the program at once.
    for (const char* name :
         {"libQt6Widgets.so.6", "libQt6Gui.so.6", "libQt6Core.so.6", "libstdc++.so.6", "libc.so.6"}) {
        QFile decoy(QDir(workDir.path()).filePath(QLatin1String(name)));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("not a library\n");
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workDir.path());
    program.start(QStringLiteral(CORVANE_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    QElapsedTimer timer;
    timer.start();
    bool shown = false;
    while (!shown && program.state() == QProcess::Running && timer.elapsed() < 15000) {
        shown = !WindowsOf(program.processId()).isEmpty();
        if (!shown)
            program.waitForFinished(100);
    }
    QVERIFY2(shown, program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished(5000);
}

QTEST_MAIN(LibraryPathTest)
#include "library_path_test.moc"
