<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Kan het bestand &quot;%1&quot; niet lezen: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>het bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>het bestand is te groot (%1 bytes) voor de tekst van de voorwaarden</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>er wordt voorbij het einde van het bestand gelezen</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>er is geen eigen map van de gebruiker bekend</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>de map kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>Kan niet vastleggen dat de voorwaarden zijn geaccepteerd. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>de afbeelding is onvolledig</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>de afmetingen van de afbeelding kunnen niet kloppen</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>Kan de afbeelding &quot;%1&quot; niet tonen: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>het bestand is te groot voor een afbeelding van een gezichtje</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>het bestand is geen afbeelding</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Numbrook is gratis te gebruiken, thuis en op school. Er wordt geen enkele garantie gegeven.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Lees eerst de licentieovereenkomst, dan kun je verder.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Ik ga akkoord met de voorwaarden.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Ik ga niet akkoord met de voorwaarden.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Volgende &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Help 4 Keersommen</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Hulp bij keersommen</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Kies met welke getallen je keersommen wilt maken.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Typ je antwoord in het vak Uitkomst.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Klik op de knop Nakijken: je ziet het goede antwoord en je score wordt bijgewerkt.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Klik op de knop Opnieuw om je score te wissen en helemaal opnieuw te beginnen.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Getal</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Keer</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Kies de volgorde</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Kies een tafel</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Volgende som</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Overhoor me</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>Niet overhoren</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Door elkaar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Een nieuwe ronde: druk op ‘Volgende som’ voor de eerste som.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Overhoren: de score staat in beeld.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Oefenen: de score is verborgen.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Goed: %1 is %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Fout: %1 is %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Score: %1 goed, %2 fout, %3 in totaal, %4 procent.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>De ronde is voorbij.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvanel Associates</source>
        <translation>Copyright © 2026 Corvanel Associates</translation>
    </message>
</context>
<context>
    <name>numbrook::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Help 1 -- Algemene informatie</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Meer programma&apos;s vind je op:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Dit programma is gemaakt door Corvanel Associates</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Met vragen kun je terecht bij:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
