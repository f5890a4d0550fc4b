<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>die Datei ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>die Datei ist zu groß (%1 Bytes) für den Lizenztext</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>kein eigener Ordner des Benutzers bekannt</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>Die Zustimmung zur Lizenz kann nicht gespeichert werden. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>das Bild ist unvollständig</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>die Bildgröße ist nicht plausibel</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild &quot;%1&quot; kann nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>die Datei ist zu groß für ein Gesichtsbild</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>die Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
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
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Beenden</translation>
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
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Numbrook darf zu Hause und in der Schule kostenlos benutzt werden. Es gibt keinerlei Garantie.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Bitte lies den Lizenzvertrag, bevor es weitergeht.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Ich stimme der Lizenz zu.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Ich stimme der Lizenz nicht zu.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Hilfe 4: Einmaleins</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Hilfe zum Einmaleins</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Wähle die Zahlen für deine Malaufgaben aus.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Schreib das Ergebnis in das Feld „Produkt“.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Klicke auf „Prüfen“: Dann siehst du die richtige Lösung, und deine Punkte werden gezählt.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Klicke auf „Neu anfangen“, um deine Punkte zu löschen und von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>1. Faktor</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>2. Faktor</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Wähle eine Reihe</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>Test beenden</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Nacheinander</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Eine neue Runde: Drücke „Nächste Aufgabe“ für die erste Aufgabe.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Testmodus: Die Punkte werden angezeigt.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Übungsmodus: Die Punkte sind ausgeblendet.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Richtig: %1 ist %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Falsch: %1 ist %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Punkte: %1 richtig, %2 falsch, %3 insgesamt, %4 Prozent.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>Die Runde ist vorbei.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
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
        <translation>Hilfe 1 – Allgemeines</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Weitere Programme gibt es unter:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Dieses Programm wurde von Corvanel Associates entwickelt.</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Alle Fragen bitte an:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
