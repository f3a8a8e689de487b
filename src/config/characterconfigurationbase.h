// The interface of one per-character settings part. The per-character
// configuration manager stores each part in its own JSON file named by the
// part's key and treats all parts alike through this interface; what a part's
// object holds is the part's own business.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace orvan::config {

class ICharacterConfigurationBase : public QObject
{
    Q_OBJECT

public:
    explicit ICharacterConfigurationBase(QObject* parent = nullptr);
    ~ICharacterConfigurationBase() override;

    // The part's key; its file is named by the key followed by ".json".
    virtual QString configurationKey() const = 0;
    // The part's complete state.
    virtual QJsonObject toJson() const = 0;
    // Takes the state from a stored object; each part decides what a missing
    // or mistyped member means.
    virtual void fromJson(const QJsonObject& object) = 0;
    // Whether a file of this part that does not read stays in place, byte
    // for byte, and is never saved over; otherwise it is moved aside.
    virtual bool keepsUnreadableFileInPlace() const { return false; }
    // The stored members fromJson noted as not used since the last call (a
    // member of the wrong type that it dropped), and forgets them. The next
    // save would replace them, so the manager keeps a copy of the file.
    QStringList takeUnreadMembers();

signals:
    // The part's settings changed, to be written at the next save.
    void configurationChangedFromUserInput();

protected:
    // For fromJson: a stored member that is not used, as "<member> holds …".
    void noteUnreadMember(const QString& description) { m_UnreadMembers << description; }

    // A setter of a stored choice: an equal value changes nothing; another
    // is kept and announced for the next save. True when it changed.
    template <typename T>
    bool setStoredChoice(T& member, const T& value)
    {
        if (member == value)
            return false;
        member = value;
        emit configurationChangedFromUserInput();
        return true;
    }

private:
    QStringList m_UnreadMembers;
};

} // namespace orvan::config
