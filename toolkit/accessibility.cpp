/*
 * Gives Qt's accessibility layer the role, name, state and actions of the toolkit's widgets. A
 * factory installed once with Qt is asked with each class name up an object's chain, and the kind
 * table decides which widget class gets which interface. Buttons and options share a press action
 * that focuses and activates the control; texts report heading or static text from their element;
 * the progress bar adds a value interface; the guarded panel reports a modal dialog named by the
 * first heading inside it.
 */
#include "toolkit/accessibility.hpp"

#include <QAccessibleWidget>

#include "toolkit/element_kinds.hpp"

namespace yarvo {
namespace {

// Names are heard, not seen: the line breaks around a text say nothing.
QString spoken(const std::string& text) {
    // Trimming drops the leading and trailing blanks and line breaks, so "\n加一\n" is heard as
    // "加一"; breaks inside the text stay.
    return QString::fromStdString(text).trimmed();
}

// A control whose press action does what a click does, focus included.
template <class Control>
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(Control* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    QStringList actionNames() const override {
        // The press action comes ahead of the base class's actions, which are kept after it.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        auto* control = static_cast<Control*>(widget());
        // Any action other than press goes to the base class unchanged.
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
        } else if (control->isEnabled() && control->isVisible()) {
            control->setFocus(Qt::OtherFocusReason);
            control->activate();
        }
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        // Only the press action has a key binding, Space.
        return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

protected:
    // object() is the widget passed at construction, so the cast holds for the Control type this
    // class was made with.
    const Control& control() const { return *static_cast<const Control*>(object()); }
};

}  // namespace

// [SECTION] The interfaces the kind table names

class RadioAccessible : public ControlAccessible<RadioWidget> {
public:
    explicit RadioAccessible(RadioWidget* radio)
        : ControlAccessible(radio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return spoken(control().name());
            case QAccessible::Description:
                return spoken(control().option().description);
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Every option is checkable; checked mirrors the option's selected flag each time the
        // state is asked for.
        state.checkable = true;
        state.checked = control().option().selected;
        return state;
    }
};

class ButtonAccessible : public ControlAccessible<ButtonWidget> {
public:
    explicit ButtonAccessible(ButtonWidget* button)
        : ControlAccessible(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? spoken(control().name()) : QAccessibleWidget::text(kind);
    }
};

// A text is a heading or static text as its element says.
class TextAccessible : public QAccessibleWidget {
public:
    explicit TextAccessible(TextWidget* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto& shown = static_cast<const TextWidget*>(object())->text();
        return kind == QAccessible::Name ? spoken(shown.content) : QAccessibleWidget::text(kind);
    }

    QAccessible::Role role() const override {
        const auto& shown = static_cast<const TextWidget*>(object())->text();
        // The role is read from the widget's current element on every call, so it follows a text
        // that becomes a heading or stops being one.
        return shown.role == TextRole::Heading ? QAccessible::Heading : QAccessible::StaticText;
    }
};

class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(ProgressWidget* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    // Asking for the value interface yields this same object seen as QAccessibleValueInterface;
    // all other kinds go to the base class.
    void* interface_cast(QAccessible::InterfaceType kind) override {
        if (kind == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(kind);
    }

    QVariant currentValue() const override { return bar().value; }
    // The value is read-only here: a set is ignored and the bar keeps its own value.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar().maximum; }
    QVariant minimumValue() const override { return bar().minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ProgressBar& bar() const { return static_cast<const ProgressWidget*>(object())->bar(); }
};

// The guarded box laid over a screen is a modal dialog, named by its heading.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(PressGuardWidget* guard)
        : QAccessibleWidget(guard, QAccessible::Dialog) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        // The first heading among the descendants, in findChildren order, names the dialog; with
        // no heading the name is empty.
        for (const auto* text : widget()->findChildren<const TextWidget*>()) {
            if (text->text().role == TextRole::Heading) {
                return spoken(text->text().content);
            }
        }
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }
};

namespace {

// Qt asks once per class up the chain from the object's own, as its own
// factory does: the table says which widget class has which interface.
QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
    QAccessibleInterface* found = nullptr;
    // Kinds whose Accessible is void are skipped. The name must equal the widget class's own
    // meta-object name, and !found keeps the first match; returning null lets Qt go on to the next
    // class up or its own factory.
    for_each_kind([&]<class Kind>(std::type_identity<Kind>) {
        using Entry = KindEntry<Kind>;
        if constexpr (!std::is_void_v<typename Entry::Accessible>) {
            if (!found &&
                class_name == QLatin1String(Entry::Widget::staticMetaObject.className())) {
                found =
                    new typename Entry::Accessible(qobject_cast<typename Entry::Widget*>(object));
            }
        }
    });
    return found;
}

}  // namespace

void install_accessibility() {
    // The static's initializer runs once, so repeated calls install the factory only on the first.
    static const bool installed = [] {
        QAccessible::installFactory(interface_for);
        return true;
    }();
    (void)installed;
}

}  // namespace yarvo
