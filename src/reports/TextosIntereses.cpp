/*
 * Holds the printed wording of the interests questionnaire and builds the variants that reports
 * ask for. The base texts live in one function-local static, built on the first call from the
 * statement table below. The two variant builders copy that base by value and overwrite only the
 * entries whose wording differs, so the shared base never changes. Instruction lines and
 * statements are stored from index 1, with slot 0 left blank, so a statement's number is also its
 * index and a report can ask for statement k as enunciados[k].
 */
#include "reports/TextosIntereses.h"

namespace lumven::informes {

namespace {

// The 120 statements, each at the index of its number, with slot 0 blank. Each text carries its
// own number prefix, which should match its index: index 12 holds "12.- ...". A "//" inside a
// literal, as in statements 1, 20, 44, 68 and 79, is printed text, not a C++ comment. If fewer
// than 121 initialisers were given, std::array would fill the rest with empty strings and still
// compile, so the count is kept only by hand.
const std::array<QString, kNumPreguntas + 1> kEnunciados = {
    QString(),
    QStringLiteral("1.- Coidar animais.// Cultivar hortalizas, flores ou árbores"),
    QStringLiteral("2.- Actuar en representacións teatrais, musicais, de radio, cine ou televisión"),
    QStringLiteral("3.- Traballar nun laboratorio de análises clínicas"),
    QStringLiteral("4.- Realizar investigacións e experimentos físicos, químicos ou matemáticos"),
    QStringLiteral("5.- Deseña-la montaxe de equipos e instalacións industriais"),
    QStringLiteral("6.- Asesorar a unha empresa sobre contabilidade e finanzas"),
    QStringLiteral("7.- Ser profesor dun colexio ou dun instituto"),
    QStringLiteral("8.- Investigar restos de antigas civilizacións"),
    QStringLiteral("9.- Facer redaccións ou composicións escritas"),
    QStringLiteral("10.- Traballar na construcción de edificios"),
    QStringLiteral("11.- Encargarse da seguridade dun acontecemento deportivo"),
    QStringLiteral("12.- Navegar por Internet"),
    QStringLiteral("13.- Participar en actividades relacionadas coa reciclaxe e recuperación de materiais"),
    QStringLiteral("14.- Realizar actividades musicais (tocar un instrumento, canto, danza ...)"),
    QStringLiteral("15.- Detectar e tratar enfermidades dos animais"),
    QStringLiteral("16.- Estudia-los efectos que produce a contaminación"),
    QStringLiteral(
        "17.- Deseñar e dirixi-la construcción de edificios, zonas urbanas, superficies comerciais, etc ."),
    QStringLiteral("18.- Xestiona-la organización e os recursos dunha empresa"),
    QStringLiteral("19.- Darlles clase a alumnos con dificultades ou con capacidades excepcionais"),
    QStringLiteral(
        "20.- Ser sacerdote ou relixioso. // Colaborar con algunha organización non gobernamental"),
    QStringLiteral("21.- Coordina-la redacción de libros, revistas ou xornais"),
    QStringLiteral("22.- Realizar traballos de carpintería"),
    QStringLiteral("23.- Prestar servicios de protección, vixilancia e seguridade en establecementos "
                   "públicos ou privados"),
    QStringLiteral("24.- Aumenta-los coñecementos de informática e telecomunicacións"),
    QStringLiteral("25.- Traballar nunha explotación pesqueira, agrícola ou gandeira"),
    QStringLiteral("26.- Traballar como escaparatista ou decorador"),
    QStringLiteral("27.- Traballar no campo da medicina ou da enfermería"),
    QStringLiteral("28.- Realizar actividades relacionadas coa astronomía"),
    QStringLiteral("29.- Ser piloto de aviación ou controlador aéreo"),
    QStringLiteral(
        "30.- Traballar na organización ou dirección dun organismo público ou dunha empresa privada"),
    QStringLiteral("31.- Programar actividades ou probas de exame para realizar cos alumnos"),
    QStringLiteral("32.- Colaborar desde concellos ou institucións con persoas con problemas familiares, "
                   "económicos, etc"),
    QStringLiteral("33.- Realizar guións de radio, cine, televisión, etc"),
    QStringLiteral("34.- Realizar traballos de confección téxtil"),
    QStringLiteral("35.- Pertencer ás Forzas Armadas"),
    QStringLiteral("36.- Traballar como cámara de televisión"),
    QStringLiteral("37.- Deseñar e poñer en funcionamento unha explotación agrícola, gandeira ou pesqueira"),
    QStringLiteral("38.- Realizar ilustracións para libros, revistas, xornais, etc"),
    QStringLiteral("39.- Axudar ás persoas na realización de exercicios para a súa recuperación física"),
    QStringLiteral("40.- Estudia-lo clima e os efectos que producen os cambios climáticos"),
    QStringLiteral("41.- Realizar proxectos ou supervisa-la construcción de pontes, túneles, presas, "
                   "instalacións telegráficas"),
    QStringLiteral("42.- Traballar nunha entidade bancaria"),
    QStringLiteral("43.- Orienta-la persoas no campo educativo e laboral"),
    QStringLiteral("44.- Ser relacións públicas dun hotel, restaurante, empresa, etc. // Traballar nunha "
                   "axencia de viaxes"),
    QStringLiteral("45.- Ser comentarista ou crítico de cine, de obras literarias, de deportes, etc"),
    QStringLiteral("46.- Montar ou reparar instalacións ou equipos eléctricos ou electrónicos"),
    QStringLiteral("47.- Prestar servicios de defensa dos dereitos humanos en países en conflicto"),
    QStringLiteral("48.- Facer cursos de informática no tempo libre"),
    QStringLiteral("49.- Dirixi-los traballos dunha explotación forestal"),
    QStringLiteral("50.- Realizar actividades relacionadas coa escultura ou coa pintura"),
    QStringLiteral("51.- Estudiar e coñece-las plantas e o seu hábitat"),
    QStringLiteral("52.- Estudia-las posibilidades da xenética nos seres vivos"),
    QStringLiteral("53.- Ser capitán dun barco"),
    QStringLiteral("54.- Traballar como economista"),
    QStringLiteral("55.- Ser profesor de Universidade "),
    QStringLiteral("56.- Traballar nunha axencia de colocación axudando ás persoas a atopar traballo"),
    QStringLiteral("57.- Estudia-la estructura gramatical doutras linguas"),
    QStringLiteral("58.- Traballar como mecánico de vehículos"),
    QStringLiteral("59.- Traballar como oficial de institucións penitenciarias"),
    QStringLiteral("60.- Desenvolver proxectos de imaxe e/ou son"),
    QStringLiteral("61.- Dedicarse á cría de peixe ou marisco"),
    QStringLiteral("62.- Ser deseñador de moda"),
    QStringLiteral("63.- Realizar actividades farmacéuticas"),
    QStringLiteral("64.- Estudia-las caraterísticas das profundidades da terra e do mar"),
    QStringLiteral("65.- Facer proxectos para a construcción de avións"),
    QStringLiteral("66.- Traballar como administrativo nunha oficina"),
    QStringLiteral("67.- Ser director dun centro educativo"),
    QStringLiteral("68.- Ser guía turístico.// Traballar como animador sociocultural"),
    QStringLiteral("69.- Redactar ou comentar noticias de prensa, radio ou televisión"),
    QStringLiteral("70.- Traballar nunha imprenta"),
    QStringLiteral("71.- Pertencer ó corpo da Policia"),
    QStringLiteral("72.- Dedicarse á informática ou ás telecomunicacións"),
    QStringLiteral("73.- Ser gardarríos ou gardamontes"),
    QStringLiteral("74.- Deseñar anuncios publicitarios"),
    QStringLiteral("75.- Investiga-la xenética dos seres vivos"),
    QStringLiteral("76.- Estudia-la importancia da alimentación equilibrada na saúde das persoas"),
    QStringLiteral("77.- Aplicar na industria os coñecementos científicos"),
    QStringLiteral("78.- Confecciona-las nóminas dos empregados e xestiona-los cobros dunha empresa"),
    QStringLiteral("79.- Darlle clase a un grupo de alumnos nun centro sanitario.// Darlle clase a un grupo "
                   "de reclusos"),
    QStringLiteral("80.- Traballar nun centro de perruquería e estética"),
    QStringLiteral("81.- Facer de guía ou intérprete de persoas doutras linguas"),
    QStringLiteral("82.- Producir obxectos de vidro ou de cerámica"),
    QStringLiteral("83.- Encargarse do mantemento da orde pública"),
    QStringLiteral("84.- Traballar en programas de ordenador"),
    QStringLiteral("85.- Dedicarse ó cultivo de flores e plantas ornamentais"),
    QStringLiteral("86.- Deseñar prendas de vestir ou complementos (zapatos, bolsos, etc)"),
    QStringLiteral(
        "87.- Aplica-los coñecementos da medicina para o estudio e tratamento dos problemas dentais"),
    QStringLiteral("88.- Investigar sobre as causas do desenvolvemento de enfermidades nos seres vivos"),
    QStringLiteral("89.- Ser enxeñeiro de minas"),
    QStringLiteral("90.- Rexistrar e controlar operacións comerciais ou financieiras dunha empresa"),
    QStringLiteral("91.- Reeduca-las persoas con risco de exclusión da sociedade"),
    QStringLiteral("92.- Traballar como camareiro ou cociñeiro"),
    QStringLiteral("93.- Participar en concursos literarios"),
    QStringLiteral("94.- Ser instalador de fontanería, gas e calefacción"),
    QStringLiteral("95.- Formar parte da Garda Civil"),
    QStringLiteral("96.- Manexar aparellos de novas tecnoloxías (ordenadores, vídeos, equipos de son, etc)"),
    QStringLiteral("97.- Dedicarse á conservación e defensa dos espacios naturais (montes, bosques, etc)"),
    QStringLiteral(
        "98.- Participar en concursos artísticos (fotografía, pintura, música, escultura, cine, etc)"),
    QStringLiteral(
        "99.- Investigar nun laboratorio sobre as posibles causas de desenvolvemento de enfermidades"),
    QStringLiteral("100.- Investigar e experimentar con elementos físicos e químicos"),
    QStringLiteral("101.- Deseñar máquinas ou motores"),
    QStringLiteral("102.- Traballar como dependente de comercio "),
    QStringLiteral(
        "103.- Estudia-lo comportamento do ser humano e a súa repercusión no campo social e psicopedagóxico"),
    QStringLiteral("104.- Realizar traballos de maquillaxe, peiteado e asesoramento persoal"),
    QStringLiteral("105.- Ser traductor ou intérprete doutros idiomas"),
    QStringLiteral("106.- Montar ou reparar máquinas ou estructuras metálicas"),
    QStringLiteral("107.- Ser detective privado"),
    QStringLiteral("108.- Producir programas audiovisuais"),
    QStringLiteral("109.- Realizar actividades no mar ou no campo"),
    QStringLiteral("110.- Deseñar pezas de xoiería ou de cerámica decorativa"),
    QStringLiteral("111.- Elaborar dietas alimentarias equilibradas"),
    QStringLiteral("112.- Dedicarse ó estudio de fenómenos atmosféricos (terremotos, furacáns, riadas, etc)"),
    QStringLiteral("113.- Traballar como enxeñeiro agrícola ou forestal"),
    QStringLiteral("114.- Revisa-la contabilidade dunha empresa"),
    QStringLiteral("115.- Traballar nunha gardería infantil"),
    QStringLiteral("116.- Exercer de avogado, notario ou fiscal"),
    QStringLiteral("117.- Ser locutor de radio ou presentador de televisión"),
    QStringLiteral("118.- Ser conductor de vehículos"),
    QStringLiteral("119.- Ser soldado profesional"),
    QStringLiteral("120.- Traballar nunha empresa de telecomunicacións"),
};

} // namespace

// Returns a reference to one object that every caller shares for the rest of the program. A caller
// that needs other wording must copy it, as textosPreguntasUltimo and textosPreguntasBaleiro do,
// because the object is const.
const TextosPreguntas &textosPreguntas() {
    static const TextosPreguntas t{
        QStringLiteral("Cuestionario de Intereses Profesionais"),
        {
            QString(),
            QStringLiteral(
                " Nestes cursos debes tomar importantes decisións respecto ó teu futuro académico e "
                "profesional, ben sexa "),
            QStringLiteral(
                "continuando estudios de bacharelato ou na Universidade, ben cursando algún ciclo de "
                "formación profesional "),
            QStringLiteral(
                "específica que te prepare para a inserción no mundo laboral ou para a recualificación "
                "profesional."),
            QStringLiteral(
                " O presente cuestionario vaiche servir de axuda para descubríre-los teus intereses "
                "profesionais, aínda que "),
            QStringLiteral(
                "non debes esquecer que na túa decisión debes valorar tamén as posibilidades persoais e "
                "académicas. Neste sentido,"),
            QStringLiteral("o profesor titor e o departamento de orientación están sempre ó teu dispor."),
            QStringLiteral(" Este cuestionario consta de 120 preguntas que están relacionadas con diversas "
                           "actividades e profesións. "),
            QStringLiteral(
                "É importante que leas con atención cada pregunta e que lle asígne-la puntuación de 0 a "
                "3 en función dos seguintes "),
        },
        kEnunciados,
    };
    // The reference stays valid after the return because t is static.
    return t;
}

// Returns a fresh value on each call, so the caller may edit it without touching the base. Copying
// the 131 strings is cheap, because QString shares its data until one copy is written.
TextosPreguntas textosPreguntasUltimo() {
    // Starts from the full base, so every text that is not overwritten below keeps the base
    // wording. The assignments that follow are the sixteen differences: the title, three
    // instruction lines and twelve statements.
    TextosPreguntas t = textosPreguntas();
    // The title is replaced outright; the interests step's report keeps the base title.
    t.titulo = QStringLiteral("Cuestionario dos teus intereses profesionais");
    t.instrucciones[1] =
        QStringLiteral(" Neste curso debes tomar importantes decisións respecto ó teu futuro "
                       "académico e profesional, ben sexa ");
    t.instrucciones[4] =
        QStringLiteral(" O presente cuestionario vaiche servir de axuda para descubrire-los teus "
                       "intereses profesionais, ainda que ");
    t.instrucciones[8] =
        QStringLiteral("É importante que leas con atención cada pregunta e que lle asigne-la "
                       "puntuación de 0 a 3, en función dos seguintes ");
    // Statement replacements are indexed by statement number, since slot 0 is blank, and repeat
    // that number in their prefix. For example, enunciados[12] replaces the base's "12.- Navegar
    // por Internet". A wrong index would overwrite a different statement and leave this one with
    // the base text.
    t.enunciados[12] = QStringLiteral("12.- Navegar en Internet");
    t.enunciados[34] = QStringLiteral("34.- Realizar traballos de confección textil");
    t.enunciados[39] =
        QStringLiteral("39.- Axudar ás persoas na realización de exercicios para a súa recuperación");
    t.enunciados[45] =
        QStringLiteral("45.- Ser comentarista ou crítico de cine, de obras literarias, de deportes ...");
    t.enunciados[47] =
        QStringLiteral("47.- Prestar servicios de defensa dos dereitos humanos en paises en conflicto");
    t.enunciados[51] = QStringLiteral("51.- Estudiar e coñece-las plantas e o seu habitat");
    t.enunciados[53] = QStringLiteral("53.- Ser capitan dun barco");
    t.enunciados[61] = QStringLiteral("61.- Dedicarse a cría de peixe ou marisco");
    t.enunciados[72] = QStringLiteral("72.- Dedicarse a informática ou ás telecomunicacións");
    t.enunciados[97] = QStringLiteral(
        "97.- Dedicarse a conservación e defensa dos espacios naturais (montes, bosques, etc)");
    t.enunciados[98] = QStringLiteral(
        "98.- Participar en concursos artísticos (fotografía, pintura, música, escultura, cine ..)");
    t.enunciados[112] = QStringLiteral(
        "112.- Dedicarse o estudio de fenómenos atmosféricos (terremotos, furacáns, riadas ...)");
    // Returned by value, so the static base and any earlier result stay as they were.
    return t;
}

// Differs from the base in statement 24 alone. The title and instructions are the base ones, not
// the last questionnaire's.
TextosPreguntas textosPreguntasBaleiro() {
    // This copy is separate from the one textosPreguntasUltimo makes, so edits to one variant
    // never appear in the other.
    TextosPreguntas t = textosPreguntas();
    // Index 24 holds statement 24 because slot 0 is blank. If this text changes, keep its "24.- "
    // prefix in step with the index.
    t.enunciados[24] =
        QStringLiteral("24.- Aumenta-los meus coñecementos de informática e telecomunicacións");
    return t;
}

} // namespace lumven::informes
