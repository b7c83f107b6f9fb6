// lumven-install: makes a LUMVEN data folder.
//   lumven-install --data-dir D --admin NAME --admin-password P --guest NAME
//                  --questionnaire-password Q [--centros FILE] [--sources DIR]
#include "install/Instalador.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

using namespace lumven::instalador;

int main(int argc, char **argv) {
    // Drawing the splash pictures needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("lumven-install");

    QCommandLineParser cli;
    cli.setApplicationDescription(
        "Makes a LUMVEN data folder: the database file LUMVEN.MDB (tables, the administrator's account, "
        "the schools and the career-outlet catalogue), the settings file lumven.ini and the splash "
        "pictures.");
    cli.addHelpOption();
    const QCommandLineOption dataDir("data-dir", "The data folder to fill.", "D");
    const QCommandLineOption admin("admin", "The administrator's account name (1 to 7 characters).", "NAME");
    const QCommandLineOption adminPw("admin-password", "The administrator's password (1 to 7 characters).",
                                     "P");
    const QCommandLineOption guest(
        "guest", "The guest account's name, also its password (1 to 7 characters).", "NAME");
    const QCommandLineOption questPw(
        "questionnaire-password", "The password of the administrator's questionnaires (1 to 8 characters).",
        "Q");
    const QCommandLineOption centros(
        "centros", "A CSV file of schools (CENCOD,CENNOM,CONDES,CONCOD) in place of the sample list.",
        "FILE");
    const QCommandLineOption sources("sources", "The folder of schema.sql and the catalogue CSV files.",
                                     "DIR");
    cli.addOptions({dataDir, admin, adminPw, guest, questPw, centros, sources});
    cli.process(app);

    for (const auto *o : {&dataDir, &admin, &adminPw, &guest, &questPw})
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

    Opciones o;
    o.carpetaDatos = cli.value(dataDir);
    o.admin = cli.value(admin);
    o.adminPassword = cli.value(adminPw);
    o.invitado = cli.value(guest);
    o.passwordCuestionario = cli.value(questPw);
    o.centros = cli.value(centros);
    o.fuentes = cli.value(sources);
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
    return 0;
}
