// lumven-install: makes a LUMVEN data folder.
//   lumven-install --data-dir D --admin NAME --guest NAME [--centros FILE] [--sources DIR]
// The two passwords come on standard input, one line each: the administrator's, then the
// password of the administrator's questionnaires. On a terminal they are asked for, unechoed.
#include "install/Instalador.h"
#include "model/Settings.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace lumven::instalador;

namespace {

// One line of standard input without its line end; nullopt at the end of the input.
std::optional<QString> leerLinea() {
    // Reads a whole line, so a password may hold spaces.
    std::string linea;
    if (!std::getline(std::cin, linea))
        return std::nullopt;
    // Strips a trailing carriage return, so input with CRLF line ends gives the same password as
    // input with LF.
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    return QString::fromLocal8Bit(linea.data(), qsizetype(linea.size()));
}

// Asks on the terminal with the echo off.
std::optional<QString> preguntarSenEco(const char *pregunta) {
    std::fprintf(stderr, "%s", pregunta);
    std::fflush(stderr);
    termios antes{};
    // tcgetattr fails when standard input is not a terminal. In that case the echo setting is left
    // alone and the line is just read.
    const bool terminal = ::tcgetattr(STDIN_FILENO, &antes) == 0;
    if (terminal) {
        termios sen = antes;
        // Only ECHO is cleared. Line mode stays on, so getline still receives the whole line after
        // Enter.
        sen.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &sen);
    }
    const std::optional<QString> r = leerLinea();
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
    // Moves to a new line, because the Enter that ended the line was not echoed.
    std::fprintf(stderr, "\n");
    return r;
}

// A password typed twice on a terminal; nullopt when the two differ or the input ends.
std::optional<QString> pedirContrasinal(const char *que) {
    const std::string pregunta = std::string(que) + ": ";
    const std::string outraVez = std::string(que) + " again: ";
    // If the first entry hits the end of input, the confirmation is never asked.
    const std::optional<QString> a = preguntarSenEco(pregunta.c_str());
    if (!a)
        return std::nullopt;
    const std::optional<QString> b = preguntarSenEco(outraVez.c_str());
    if (!b || *a != *b) {
        std::fprintf(stderr, "lumven-install: the two entries differ.\n");
        return std::nullopt;
    }
    return a;
}

} // namespace

int main(int argc, char **argv) {
    // Drawing the splash pictures needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("lumven-install");

    // process() handles --help and rejects unknown options itself, exiting before the checks
    // below.
    QCommandLineParser cli;
    cli.setApplicationDescription(
        "Makes a LUMVEN data folder: the database file LUMVEN.MDB (tables, the administrator's account, "
        "the schools and the career-outlet catalogue), the settings file lumven.ini and the splash "
        "pictures.\n\nThe passwords are read from standard input, one line each: the administrator's "
        "password (1 to 7 characters), then the password of the administrator's questionnaires (1 to 8). "
        "On a terminal they are asked for without echo.");
    cli.addHelpOption();
    const QCommandLineOption dataDir("data-dir", "The data folder to fill.", "D");
    const QCommandLineOption admin("admin", "The administrator's account name (1 to 7 characters).", "NAME");
    const QCommandLineOption guest(
        "guest", "The guest account's name, also its password (1 to 7 characters).", "NAME");
    const QCommandLineOption centros(
        "centros", "A CSV file of schools (CENCOD,CENNOM,CONDES,CONCOD) in place of the sample list.",
        "FILE");
    const QCommandLineOption sources("sources", "The folder of schema.sql and the catalogue CSV files.",
                                     "DIR");
    cli.addOptions({dataDir, admin, guest, centros, sources});
    cli.process(app);

    // Each required option is checked in turn, and only the first missing one is reported. Exit
    // code 2 marks usage errors, and 1 marks a failed installation.
    for (const auto *o : {&dataDir, &admin, &guest})
        if (!cli.isSet(*o)) {
            std::fprintf(stderr, "lumven-install: --%s is required (see --help).\n",
                         qPrintable(o->names().first()));
            return 2;
        }
    if (!cli.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "lumven-install: unexpected argument: %s\n",
                     qPrintable(cli.positionalArguments().first()));
        return 2;
    }

    std::optional<QString> adminPw, questPw;
    // On a terminal each password is typed twice, and the questionnaire password is asked only
    // once the administrator's is accepted. Piped input is read one line each, with no
    // confirmation. The lengths named in the help are not checked in this function.
    if (::isatty(STDIN_FILENO)) {
        adminPw = pedirContrasinal("The administrator's password");
        if (adminPw)
            questPw = pedirContrasinal("The password of the administrator's questionnaires");
    } else {
        adminPw = leerLinea();
        questPw = leerLinea();
    }
    // Either password missing, from end of input or a mismatch, stops before anything is
    // installed.
    if (!adminPw || !questPw) {
        std::fprintf(stderr, "lumven-install: two passwords are needed on standard input, one line each: "
                             "the administrator's, then the questionnaire password.\n");
        return 2;
    }

    Opciones o;
    o.carpetaDatos = cli.value(dataDir);
    o.admin = cli.value(admin);
    o.adminPassword = *adminPw;
    o.invitado = cli.value(guest);
    o.passwordCuestionario = *questPw;
    // An option that was not given yields an empty string here.
    o.centros = cli.value(centros);
    o.fuentes = cli.value(sources);
    // ErrorInstalacion is caught first so its own message is printed. Any other std::exception
    // falls to the second handler and prints what().
    try {
        instalar(o);
    } catch (const ErrorInstalacion &e) {
        std::fprintf(stderr, "lumven-install: %s\n", qPrintable(e.mensaje()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "lumven-install: %s\n", e.what());
        return 1;
    }
    std::printf("LUMVEN data folder ready: %s\n", qPrintable(o.carpetaDatos));
    // The warning goes to standard error after success and does not change the exit code of 0.
    if (const QString aviso = lumven::settings::avisoCarpetaAberta(o.carpetaDatos); !aviso.isEmpty())
        std::fprintf(stderr, "lumven-install: %s\n", qUtf8Printable(aviso));
    return 0;
}
