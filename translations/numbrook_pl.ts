<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to jest folder, a nie plik</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>plik jest za duży (bajtów: %1) jak na treść warunków licencji</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>próba odczytu poza końcem pliku</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>nie jest znany żaden własny folder użytkownika</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>Nie można zapisać akceptacji warunków licencji. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>obrazek jest niepełny</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>obrazek ma nieprawdopodobny rozmiar</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>Nie można wyświetlić obrazka &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>plik jest za duży jak na obrazek buźki</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>plik nie jest obrazkiem</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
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
        <translation>Informacje o systemie są teraz niedostępne</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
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
        <translation>Info o &amp;systemie...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Z programu Numbrook można korzystać za darmo w domu i w szkole. Program nie jest objęty żadną gwarancją.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Aby przejść dalej, musisz przeczytać umowę licencyjną.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Akceptuję warunki licencji.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Nie akceptuję warunków licencji.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Pomoc 4 Mnożenie</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Pomoc: mnożenie</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Wybierz, z jakimi liczbami chcesz ćwiczyć mnożenie.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Wpisz odpowiedź w polu Iloczyn.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Kliknij przycisk Sprawdź, aby zobaczyć poprawną odpowiedź i uaktualnić swój wynik.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Kliknij przycisk Od nowa, aby wyzerować swój wynik i zacząć wszystko od początku.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Mnożna</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Iloczyn</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Wybierz kolejność</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Wybierz tabliczkę</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Zrób test</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>Bez testu</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Po kolei</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Iloczyn</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Nowa runda: naciśnij „Nowe zadanie”, aby dostać pierwsze zadanie.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Tryb testu: wynik jest widoczny.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Tryb ćwiczeń: wynik jest ukryty.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Dobrze: %1 to %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Źle: %1 to %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Wynik: dobrze %1, źle %2, razem %3, procent %4.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>Runda się skończyła.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>razy</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Witaj</translation>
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
        <translation>Pomoc 1 -- Informacje ogólne</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Inne programy znajdziesz na:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Ten program stworzyła firma Corvanel Associates</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Z pytaniami zwróć się do:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
