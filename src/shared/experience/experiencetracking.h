// The experience-gain highlight and the experience-per-hour figures that the
// value rows of the skills widget, the status bar and the character
// dialogs read. The null forms serve where no live figures exist: no
// session yet, and a dialog shows no change highlight.
#pragma once

namespace orvan::cyclopedia {

class IExperiencePerHourProvider
{
public:
    virtual ~IExperiencePerHourProvider() = default;
    virtual double getExperiencePerHour() const = 0;
    virtual double getExperiencePerMinute() const = 0;
};

} // namespace orvan::cyclopedia

namespace orvan::shared {

class IExperienceGainChangeTracker
{
public:
    virtual ~IExperienceGainChangeTracker() = default;
    // Whether the gain percentage differs from the one seen last.
    virtual bool hasChanged(double gainPercentage) = 0;
};

// Keeps the last percentage, 0 at first: the first non-zero gain counts as a
// change.
class TExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    bool hasChanged(double gainPercentage) override
    {
        if (gainPercentage == m_LastGainPercentage)
            return false;
        m_LastGainPercentage = gainPercentage;
        return true;
    }

private:
    double m_LastGainPercentage = 0.0;
};

class TNullExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    bool hasChanged(double /*gainPercentage*/) override { return false; }
};

class TNullExperiencePerHourProvider : public orvan::cyclopedia::IExperiencePerHourProvider
{
public:
    double getExperiencePerHour() const override { return 0.0; }
    double getExperiencePerMinute() const override { return 0.0; }
};

} // namespace orvan::shared
