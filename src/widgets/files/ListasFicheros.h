#pragma once
// The drive, folder and file lists of a file chooser, over the file system.
//   ListaUnidades:    the mounted volumes (USB sticks included), by their root folder.
//   ListaDirectorios: the folders of a volume as a tree; its path is the current folder.
//   ListaFicheros:    every file of one folder (hidden files left out), by name.

#include <QComboBox>
#include <QListView>
#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace lumven::files {

class ListaUnidades : public QComboBox {
    Q_OBJECT
  public:
    explicit ListaUnidades(QWidget *pai = nullptr);
    // Reads the mounted volumes again.
    void refrescar();
    // The root folder of the chosen volume.
    QString unidad() const;
    // Chooses the volume that holds a path (no signal).
    void ponerUnidadDe(const QString &ruta);

  signals:
    void unidadCambiada(const QString &raiz);
};

class ListaDirectorios : public QTreeView {
    Q_OBJECT
  public:
    explicit ListaDirectorios(QWidget *pai = nullptr);
    QString path() const { return path_; }
    // Shows a folder (its volume's tree, opened down to it) and makes it the current one.
    void setPath(const QString &ruta);
    QFileSystemModel *modelo() const { return modelo_; }

  signals:
    void pathCambiado(const QString &ruta);

  protected:
    void showEvent(QShowEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

  private:
    void amosarActual(); // the current folder opened, selected and in view
    // The folders are read, laid out and sorted a while after they are asked for: until the user
    // takes the list in hand, each change of it brings the current folder back to the middle.
    void centrarAoRematar();
    QFileSystemModel *modelo_;
    QString path_;
    bool seguir_ = false;
    bool centradoPendente_ = false;
};

class ListaFicheros : public QListView {
    Q_OBJECT
  public:
    explicit ListaFicheros(QWidget *pai = nullptr);
    QString path() const { return path_; }
    void setPath(const QString &ruta);
    // The names of the files shown, in order (what the folder holds once it has been read).
    QStringList nomes() const;
    QFileSystemModel *modelo() const { return modelo_; }

  signals:
    // A file was clicked: its name, without its folder.
    void ficheroPulsado(const QString &nome);

  private:
    QFileSystemModel *modelo_;
    QString path_;
};

} // namespace lumven::files
