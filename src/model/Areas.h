#pragma once
// The twelve professional areas, always in this order, and every way the screens, charts and
// printed pages write their names: one row per area, one column per use.

#include <QString>
#include <array>

namespace lumven {

constexpr int kNumAreas = 12;

struct RotulosArea {
    const char *nombre;               // the catalogue's name (RESUL_AREAS), the marks grids' area rows
    const char *grafico;              // a category of the academic and interests bar charts
    const char *resultados;           // a label of the aptitude and academic score panels
    const char *intereses;            // a label of the interests score panel
    const char *integracion;          // a row of the interests step's integration grid
    const char *integracionAcademica; // a row of the academic step's integration grid
    const char *informe;              // the aptitude areas, integration and interests pages (numbered)
    const char *historial;            // the ESO record page's area rows (step print, blank form)
    const char *historialUltimo;      // the ESO record page's area rows in the last questionnaire
    const char *historialBachi;       // the Bacharelato record page's area rows
    const char *consulta;             // the key of the results query window's "Medias"
    const char *listadoMedias;        // the legend of the printed list of average results
};

// Areas 1..12 (row 0 empty).
inline const std::array<RotulosArea, kNumAreas + 1> &rotulosAreas() {
    static const std::array<RotulosArea, kNumAreas + 1> rotulos = {{
        {"", "", "", "", "", "", "", "", "", "", "", ""},
        {"Medio ambiente e agropecuario", "Medio Ambiente e agropecuario", "1 Medio Ambiente e Agropecuario",
         "1 Medio ambiente e agropecuario", "1 Medio Ambiente e Agropecuario",
         "        1 Medio Ambiente e Agropecuario", "1 Medio ambiente - Agropecuario",
         "Medio Ambiente e Agropecuario           ", "1 Medio Ambiente e Agropecuario          ",
         "Medio Ambiente e Agropecuario           ", "1. Med.Ambiente-Agrop.",
         "1 Medio Ambiente e Agropecuario"},
        {"Artístico", "Artístico", "2 Artístico", "2 Artístico", "2 Artístico", "        2 Artístico",
         "2 Artístico", "Artístico                                         ",
         "2 Artístico                                        ",
         "Artístico                                         ", "2. Artístico", "2 Artístico"},
        {"Biosanitario", "Biosanitario", "3 Biosanitario", "3 Biosanitario", "3 Biosanitario",
         "        3 Biosanitario", "3 Biosanitario", "Biosanitario                                    ",
         "3 Biosanitario                                   ",
         "Biosanitario                                    ", "3. Biosanitario", "3 Biosanitario"},
        {"Científico-Experimental", "Científico - Experimental", "4 Científico - Experimental",
         "4 Científico - Experimental", "4 Científico - Experimental", "        4 Científico - Experimental",
         "4 Científico - Experimental", "Científico - Experimental                   ",
         "4 Científico - Experimental                  ", "Científico - Experimental                   ",
         "4. Científico-Experiment.", "4 Científico -Experimental"},
        {"Científico-Técnico", "Científico - Técnico", "5 Científico - Técnico", "5 Científico - Técnico",
         "5 Científico - Técnico", "        5 Científico - Técnico", "5 Científico - Técnico",
         "Científico - Técnico                          ", "5 Científico - Técnico                         ",
         "Científico - Técnico                          ", "5. Científico-Técnico", "5 Científico -Técnico"},
        {"Económico-Administrativo", "Económico - Administrativo", "6 Económico - Administrativo",
         "6 Económico - Administrativo", "6 Económico - Administrativo",
         "        6 Económico - Administrativo", "6 Económico - Administrativo",
         "Económico - Administrativo                ", "6 Económico - Administrativo               ",
         "Económico - Administrativo                ", "6. Económ.-Administrat.",
         "6 Económico -Administrativo"},
        {"Educativo", "Educativo", "7 Educativo", "7 Educativo", "7 Educativo", "        7 Educativo",
         "7 Educativo", "Educativo                                     ",
         "7 Educativo                                    ", "Educativo                                     ",
         "7. Educativo", "7 Educativo"},
        {"Humanístico-Social e de servicios", "Humanístico-Social e de servicios",
         "8 Humanístico - Social e de servicios", "8 Humanístico - Social e de servicios",
         "8 Humanístico - Social e de Servicios", "        8 Humanístico - Social e de Servicios  ",
         "8 Humanístico - Social e de servicios", "Humanístico - Social e de servicios     ",
         "8 Humanístico - Social e de servicios    ", "Humanístico-Social e de servic.",
         "8. Humaníst.-Social", "8 Humanístico - Social e de Servicios"},
        {"Lingüístico-Literario", "Lingüístico - Literario", "9 Lingüístico - Literario",
         "9 Lingüístico - Literario", "9 Lingüístico - Literario", "        9 Lingüístico - Literario",
         "9 Lingüístico - Literario", "Lingüístico - Literario                       ",
         "9 Lingüístico - Literario                      ", "Lingüístico - Literario                       ",
         "9. Lingüístico-Literario", "9 Lingüístico -Literario"},
        {"Mecánico-Técnico", "Mecánico - Técnico", "10 Mecánico - Técnico", "10 Mecánico - Técnico",
         "10 Mecánico - Técnico", "      10 Mecánico - Técnico", "10 Mecánico - Técnico",
         "Mecánico - Técnico                           ", "10 Mecánico - Técnico                         ",
         "Mecánico - Técnico                           ", "10. Mecánico-Técnico", "10 Mecánico -Técnico"},
        {"Militar e de seguridade", "Militar e seguridade", "11 Militar e de Seguridade",
         "11 Militar e de seguridade", "11 Militar e de Seguridade", "      11 Militar e de Seguridade",
         "11 Militar e de seguridade", "Militar e de seguridade                     ",
         "11 Militar e de seguridade                   ", "Militar e de seguridade",
         "11. Militar e Seguridade", "11 Militar e de Seguridade"},
        {"Informática e novas tecnoloxías", "Informática e novas tecnoloxías",
         "12 Informática e Novas Tecnoloxías", "12 Informática e novas tecnoloxías",
         "12 Informática e Novas Tecnoloxías", "      12 Informática e Novas Tecnoloxías",
         "12 Informática e novas tecnoloxías", "Informática e novas tecnoloxías         ",
         "12 Informática e novas tecnoloxías       ", "Informática e novas tecnoloxías         ",
         "12. Informática e Novas Tec.", "12 Informática e Novas Tecnoloxías"},
    }};
    return rotulos;
}

// One column of the table as texts, areas 1..12 (element 0 empty):
// rotulos(&RotulosArea::grafico)[3] is "Biosanitario".
inline std::array<QString, kNumAreas + 1> rotulos(const char *RotulosArea::*columna) {
    std::array<QString, kNumAreas + 1> textos;
    for (int k = 1; k <= kNumAreas; ++k)
        textos[k] = QString::fromUtf8(rotulosAreas()[k].*columna);
    return textos;
}

// The catalogue's names, areas 1..12 (element 0 empty).
inline const std::array<QString, kNumAreas + 1> &nombresAreas() {
    static const std::array<QString, kNumAreas + 1> nombres = rotulos(&RotulosArea::nombre);
    return nombres;
}

} // namespace lumven
