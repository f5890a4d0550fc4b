// The module numbrook_beep: the beep played through Qt Multimedia.

#include "beeper.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// Starts loading the sound when constructed, so that a later play() need not wait for it.
class SoundEffectBeeper final : public numbrook::Beeper {
public:
    explicit SoundEffectBeeper(const QAudioDevice& output) : m_effect(output)
    {
        m_effect.setSource(QUrl(QStringLiteral("qrc:/sounds/beep.wav")));
    }

    bool play() override
    {
        // Only a failed load answers false; a sound still loading does not.
        if (m_effect.status() == QSoundEffect::Error)
            return false;
        m_effect.play();
        return true;
    }

private:
    QSoundEffect m_effect;
};

} // namespace

// C linkage keeps the exported name as kMakeBeeperSymbol spells it. The caller owns the new
// beeper.
extern "C" Q_DECL_EXPORT numbrook::Beeper* numbrook_make_beeper()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    return output.isNull() ? nullptr : new SoundEffectBeeper(output);
}
