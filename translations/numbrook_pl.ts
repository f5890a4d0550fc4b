<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AgreementStore</name>
    <message>
        <location filename="../src/shell/agreementstore.cpp" line="+28"/>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong (one of the texts below).</extracomment>
        <translation>Nie można odczytać pliku „%1”: %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>file not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder, not a file</source>
        <translation>to jest folder, a nie plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <location line="+18"/>
        <source>the file is not readable (%1)</source>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="-25"/>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <extracomment>%1 is the file&apos;s size in bytes, always more than a million.</extracomment>
        <translation>
            <numerusform>plik jest za duży (%1 bajt) jak na treść warunków licencji</numerusform>
            <numerusform>plik jest za duży (%1 bajty) jak na treść warunków licencji</numerusform>
            <numerusform>plik jest za duży (%1 bajtów) jak na treść warunków licencji</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>reading past the end of the file</source>
        <translation>próba odczytu poza końcem pliku</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no folder of the user&apos;s own is known</source>
        <translation>nie jest znany żaden własny folder użytkownika</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the folder cannot be created</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <extracomment>%1 and %3 are the paths of the two places tried, %2 and %4 what went wrong at each.</extracomment>
        <translation>Nie można zapisać akceptacji warunków licencji. „%1”: %2. „%3”: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <location filename="../src/drill/facepicture.cpp" line="+48"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>the picture is cut short</source>
        <translation>obrazek jest niepełny</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the picture&apos;s size is not plausible</source>
        <translation>obrazek ma nieprawdopodobny rozmiar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the picture file&apos;s path, %2 what went wrong (one of the texts below).</extracomment>
        <translation>Nie można wyświetlić obrazka „%1”: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>file not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is too large to be a face picture</source>
        <translation>plik jest za duży jak na obrazek buźki</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is not a picture</source>
        <translation>plik nie jest obrazkiem</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../src/app/handler.h" line="+47"/>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../src/web/pagestart.cpp" line="+26"/>
        <source>en</source>
        <extracomment>The language of this translation as a web page names it (a BCP 47 tag: &quot;de&quot;, &quot;pt-BR&quot;, &quot;zh-CN&quot;), so that a screen reader reads the page in it.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read %1 with a screen reader</source>
        <extracomment>The first thing a screen reader meets on the web page: a button that makes the program&apos;s controls readable. %1 is the program&apos;s name.</extracomment>
        <translation>Czytaj %1 czytnikiem ekranu</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/app/translations.cpp" line="+23"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <location filename="../src/info/sysinfo.h" line="+12"/>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message when the system information viewer cannot be started.</extracomment>
        <translation>Informacje o systemie są teraz niedostępne.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <location filename="../src/app/version.cpp" line="+12"/>
        <source>Version %1.%2.%3</source>
        <extracomment>The version line of the welcome screen: %1.%2.%3 are the version&apos;s three numbers.</extracomment>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/web/page/pagetexts.js" line="+50"/>
        <source>Loading...</source>
        <extracomment>Shown while the web page fetches and starts the program.</extracomment>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This browser cannot run %1: it has no WebAssembly. Open this page in an up-to-date web browser, or ask the person who looks after this computer.</source>
        <extracomment>Shown where the web browser cannot run programs compiled for the web (WebAssembly). %1 is the program&apos;s name.</extracomment>
        <translation>Ta przeglądarka nie może uruchomić %1: nie obsługuje WebAssembly. Otwórz tę stronę w aktualnej przeglądarce internetowej albo poproś osobę, która opiekuje się tym komputerem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This browser cannot run %1: it is too old. Open this page in an up-to-date web browser, or ask the person who looks after this computer.</source>
        <extracomment>Shown where the web browser is too old for the program&apos;s page. %1 is the program&apos;s name.</extracomment>
        <translation>Ta przeglądarka nie może uruchomić %1: jest zbyt stara. Otwórz tę stronę w aktualnej przeglądarce internetowej albo poproś osobę, która opiekuje się tym komputerem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be loaded: this computer is offline, and %1 needs the network once to keep itself for later. Connect to the network and reload the page.</source>
        <extracomment>Shown where the program&apos;s files could not be fetched while the computer is offline. %1 is the program&apos;s name.</extracomment>
        <translation>Nie udało się wczytać %1: ten komputer jest offline, a %1 potrzebuje sieci jeden raz, żeby zachować się na później. Połącz się z siecią i odśwież stronę.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be loaded. Reload the page to try again.</source>
        <extracomment>Shown where the program&apos;s files could not be fetched. %1 is the program&apos;s name.</extracomment>
        <translation>Nie udało się wczytać %1. Odśwież stronę, aby spróbować ponownie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not go on here: %2. Reload the page to start it again.</source>
        <extracomment>Shown where the program stopped with an error in the web browser. %1 is the program&apos;s name, %2 the error&apos;s own words (or &quot;an error&quot;).</extracomment>
        <translation>%1 nie może tu działać dalej: %2. Odśwież stronę, aby uruchomić go ponownie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an error</source>
        <extracomment>Stands for the words of an error that has none, in &quot;could not go on here: %2&quot;.</extracomment>
        <translation>błąd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: practise the times tables from 0 to 12. Type the product, check it, and see a happy or a sad face; tests of twelve questions keep the score.</source>
        <extracomment>The page&apos;s description, which search engines show under its name. %1 is the program&apos;s name.</extracomment>
        <translation>%1: ćwicz tabliczkę mnożenia od 0 do 12. Wpisz iloczyn, sprawdź go i zobacz wesołą lub smutną buźkę; testy z dwunastoma pytaniami liczą wynik.</translation>
    </message>
</context>
<context>
    <name>WebPlatform</name>
    <message>
        <location filename="../src/platform/web/webplatform.cpp" line="+113"/>
        <source>%1 has ended. Reload the page to start it again.</source>
        <extracomment>Shown in the web browser, in the program&apos;s place, once it has ended (the menu&apos;s Exit, or the terms declined). %1 is the program&apos;s name.</extracomment>
        <translation>%1 został zamknięty. Odśwież stronę, aby uruchomić go ponownie.</translation>
    </message>
</context>
<context>
    <name>numbrook::AboutBox</name>
    <message>
        <location filename="../src/info/aboutbox.cpp" line="+56"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;System Info...</source>
        <extracomment>Button that starts the system&apos;s information viewer; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>Info o &amp;systemie...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Z programu Numbrook można korzystać za darmo w domu i w szkole. Program nie jest objęty żadną gwarancją.</translation>
    </message>
</context>
<context>
    <name>numbrook::DrillWindow</name>
    <message>
        <location filename="../src/drill/drillwindow.cpp" line="+79"/>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+126"/>
        <source>Multiplicand</source>
        <extracomment>The first factor of the problem, the number of the chosen table. The caption stands left of that number, in the row above the times sign: the school word for a factor, or &quot;1st number&quot;.</extracomment>
        <translation>1. czynnik</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+122"/>
        <source>Multiplier</source>
        <extracomment>The second factor of the problem. The caption stands just before the times sign and that number (&quot;Multiplier X 7&quot;): the school word for a factor, or &quot;2nd number&quot;.</extracomment>
        <translation>2. czynnik</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Product </source>
        <extracomment>Caption of the box the child types the product into. The help texts name this box.</extracomment>
        <translation>Iloczyn</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+107"/>
        <source>Answer</source>
        <extracomment>Caption of the box that shows the correct product after a check (the child types into the Product box, not here): a word such as &quot;Solution&quot; or &quot;Correct answer&quot;.</extracomment>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Score:</source>
        <extracomment>Heading of the score, shown in test mode above four counts.</extracomment>
        <translation>Wynik:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+303"/>
        <source>Right</source>
        <extracomment>Score caption before the number of right answers; also the name of a happy face.</extracomment>
        <translation>Dobrze</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+300"/>
        <source>Wrong</source>
        <extracomment>Score caption before the number of wrong answers; also the name of a sad face.</extracomment>
        <translation>Źle</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Total</source>
        <extracomment>Score caption before the number of answers checked.</extracomment>
        <translation>Razem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percent</source>
        <extracomment>Score caption before the percentage of right answers (the number is shown without &quot;%&quot;): a noun, such as &quot;Percentage&quot;.</extracomment>
        <translation>Procent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Mode</source>
        <extracomment>Title of the choice of the order of the problems: &quot;Sequential&quot; or &quot;Random&quot;.</extracomment>
        <translation>Wybierz kolejność</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Table</source>
        <extracomment>Title of the choice of the times table, 0 to 12.</extracomment>
        <translation>Wybierz tabliczkę</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Next Problem</source>
        <extracomment>Button that puts up the next problem. The help and a spoken text name it.</extracomment>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Answer</source>
        <extracomment>Button that checks the typed product and shows the correct one. The help names it.</extracomment>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Over</source>
        <extracomment>Button that clears the score and the problem. The help names it.</extracomment>
        <translation>Od nowa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test Me</source>
        <extracomment>Button that starts a test: rounds of twelve problems with the score shown.</extracomment>
        <translation>Zrób test</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Test Me</source>
        <extracomment>Button that ends the test and goes back to practice, the score hidden; the counterpart of &quot;Test Me&quot; beside it.</extracomment>
        <translation>Zakończ test</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sequential</source>
        <extracomment>The problems of a table in order: 1, 2, 3 ...</extracomment>
        <translation>Po kolei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random</source>
        <extracomment>The problems of a table in no order.</extracomment>
        <translation>Losowo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Product</source>
        <extracomment>What a screen reader calls the box the child types the product into.</extracomment>
        <translation>Iloczyn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>times</source>
        <extracomment>What a screen reader says for the times sign &quot;X&quot; between the two factors, as in &quot;6 times 7&quot;.</extracomment>
        <translation>razy</translation>
    </message>
    <message>
        <location filename="../src/drill/spokentexts.cpp" line="+76"/>
        <source>A new round: press Next Problem for its first problem.</source>
        <extracomment>Spoken. &quot;Next Problem&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>Nowa runda: naciśnij „Nowe zadanie”, aby dostać pierwsze zadanie.</translation>
    </message>
    <message>
        <location filename="../src/drill/drillwindow.cpp" line="+188"/>
        <source>Test mode: the score is shown.</source>
        <extracomment>Spoken when &quot;Test Me&quot; is pressed: the score is now on show.</extracomment>
        <translation>Tryb testu: wynik jest widoczny.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Practice mode: the score is hidden.</source>
        <extracomment>Spoken when &quot;Don&apos;t Test Me&quot; is pressed: back to practice, the score hidden.</extracomment>
        <translation>Tryb ćwiczeń: wynik jest ukryty.</translation>
    </message>
    <message>
        <location filename="../src/drill/spokentexts.cpp" line="-53"/>
        <source>%1 times %2</source>
        <extracomment>Spoken problem: %1 and %2 are its two factors, as in &quot;6 times 7&quot;.</extracomment>
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Right: %1 is %2.</source>
        <extracomment>Spoken after a right answer: %1 is the problem (&quot;6 times 7&quot;), %2 its product.</extracomment>
        <translation>Dobrze: %1 to %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong: %1 is %2.</source>
        <extracomment>Spoken after a wrong answer: %1 is the problem (&quot;6 times 7&quot;), %2 its product.</extracomment>
        <translation>Źle: %1 to %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n right</source>
        <extracomment>Part of the spoken score: the number of right answers.</extracomment>
        <translation>
            <numerusform>%n dobra odpowiedź</numerusform>
            <numerusform>%n dobre odpowiedzi</numerusform>
            <numerusform>%n dobrych odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n wrong</source>
        <extracomment>Part of the spoken score: the number of wrong answers.</extracomment>
        <translation>
            <numerusform>%n zła odpowiedź</numerusform>
            <numerusform>%n złe odpowiedzi</numerusform>
            <numerusform>%n złych odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n total</source>
        <extracomment>Part of the spoken score: the number of answers checked.</extracomment>
        <translation>
            <numerusform>razem %n</numerusform>
            <numerusform>razem %n</numerusform>
            <numerusform>razem %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n percent</source>
        <extracomment>Part of the spoken score: the percentage of right answers.</extracomment>
        <translation>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score: %1, %2, %3, %4.</source>
        <extracomment>Spoken score in test mode: %1 to %4 are the four counts, said as &quot;3 right&quot;, &quot;1 wrong&quot;, &quot;4 total&quot; and &quot;75 percent&quot;.</extracomment>
        <translation>Wynik: %1, %2, %3, %4.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>The round is over.</source>
        <translation>Runda się skończyła.</translation>
    </message>
</context>
<context>
    <name>numbrook::HelpWindow</name>
    <message>
        <location filename="../src/info/helpwindow.cpp" line="+20"/>
        <source>Help 1 -- General Information</source>
        <extracomment>Window title: join the number and the name as in the title &quot;Help 4 Multiplication&quot; of the other help window.</extracomment>
        <translation>Pomoc 1 – Informacje ogólne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>3. Other software is available at:  </source>
        <extracomment>The maker&apos;s web address follows beside it, on the same line.</extracomment>
        <translation>3. Inne programy znajdziesz na:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. This program was designed by %1</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>4. Ten program stworzyła firma %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to:</source>
        <extracomment>The maker&apos;s name and postal address follow under it.</extracomment>
        <translation>5. Z pytaniami zwróć się do:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>numbrook::MainWindow</name>
    <message>
        <location filename="../src/shell/mainwindow.cpp" line="+30"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <comment>quit the program</comment>
        <extracomment>Menu item that ends the program.</extracomment>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>numbrook::MultiplicationHelpWindow</name>
    <message>
        <location filename="../src/info/multiplicationhelpwindow.cpp" line="+16"/>
        <source>Help 4 Multiplication</source>
        <extracomment>Window title: join the number and the name as in the title &quot;Help 1 -- General Information&quot; of the other help window.</extracomment>
        <translation>Pomoc 4 – Mnożenie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mulltiplication Help</source>
        <translation>Pomoc: mnożenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Wybierz, z jakimi liczbami chcesz ćwiczyć mnożenie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Put the answer in the Product box.</source>
        <extracomment>&quot;Product&quot; is the caption of the box the child types the product into: quote it as the box is captioned. &quot;The answer&quot; is what the child works out, not the box called &quot;Answer&quot;.</extracomment>
        <translation>2. Wpisz odpowiedź w polu „Iloczyn”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <extracomment>&quot;Check Answer&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>3. Kliknij przycisk „Sprawdź”, aby zobaczyć poprawne rozwiązanie i uaktualnić swój wynik.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <extracomment>&quot;Start Over&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>4. Kliknij przycisk „Od nowa”, aby wyzerować swój wynik i zacząć wszystko od początku.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>numbrook::TermsWindow</name>
    <message>
        <location filename="../src/shell/termswindow.cpp" line="+46"/>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Software License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Aby przejść dalej, musisz przeczytać umowę licencyjną.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>I accept terms of the  License.</source>
        <translation>Akceptuję warunki licencji.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I do not accept terms of the  License.</source>
        <translation>Nie akceptuję warunków licencji.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>numbrook::WelcomeScreen</name>
    <message>
        <location filename="../src/shell/welcomescreen.cpp" line="+14"/>
        <source>Welcome</source>
        <translation>Witaj</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
</context>
</TS>
