#include "spoken_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace window_services {

namespace {

const char kSpokenStrip[] = "tovrel95SpokenStrip";

// A label as Qt describes it, but a notification, whose name is the full text (the label may
// show it shortened).
class StripAccessible : public QAccessibleWidget {
public:
    explicit StripAccessible(QLabel* strip) : QAccessibleWidget(strip, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return widget()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* stripFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object && object->property(kSpokenStrip).toBool()) {
        return new StripAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

} // namespace

void MakeSpokenStrip(QLabel& strip)
{
    static const bool installed = [] {
        QAccessible::installFactory(stripFactory);
        return true;
    }();
    Q_UNUSED(installed);
    strip.setProperty(kSpokenStrip, true);
}

void SpeakInStrip(QLabel& strip, const QString& text)
{
    strip.setAccessibleName(text);
    if (!text.isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent shown(&strip, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace window_services
