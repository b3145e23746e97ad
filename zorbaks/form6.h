#pragma once
// The rectangular results window: created with the others, never shown and
// never written to.
#include <QWidget>

#include <memory>

namespace Ui {
class Form6;
}

namespace zorbaks {

class TForm6 final : public QWidget {
    Q_OBJECT
public:
    TForm6();
    ~TForm6() override;

private:
    std::unique_ptr<Ui::Form6> ui;
};

}  // namespace zorbaks
