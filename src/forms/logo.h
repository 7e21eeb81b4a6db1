#pragma once

#include <QIcon>
#include <QWidget>

// The maker's logo and the program's icon, drawn rather than stored so that they are sharp at any size.
namespace quintavo {

// The logo stretched over the whole widget: the end of a duct followed by the firm name.
class LogoDitta : public QWidget {
public:
    explicit LogoDitta(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

QIcon iconaProgramma();

// The section editors' icon: two yellow rulers crossed.
QIcon iconaRighelli();

} // namespace quintavo
