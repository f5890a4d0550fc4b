<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>il file non è leggibile (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>il file è troppo grande (%1 byte) per essere il testo della licenza</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>non si conosce nessuna cartella propria dell&apos;utente</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>Impossibile registrare l&apos;accettazione della licenza. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>l&apos;immagine è incompleta</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>la dimensione dell&apos;immagine non è plausibile</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>Impossibile mostrare l&apos;immagine &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>il file è troppo grande per essere l&apos;immagine di una faccina</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>il file non è un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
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
        <translation>Le informazioni di sistema non sono disponibili in questo momento.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Numbrook si può usare gratis a casa e a scuola. Viene fornito senza alcuna garanzia.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Devi leggere il contratto di licenza per continuare.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Accetto la licenza.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Non accetto la licenza.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Aiuto 4: Moltiplicazione</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Aiuto per le tabelline</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Scegli i numeri per le tue moltiplicazioni.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Scrivi il risultato nella casella «Prodotto».</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Premi «Controlla» per vedere la soluzione giusta e aggiornare i tuoi punti.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Premi «Ricomincia» per cancellare i tuoi punti e ripartire da capo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>1° fattore</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>2° fattore</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliato</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Per cento</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Scegli l&apos;ordine</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Scegli la tabellina</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Altro calcolo</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Interrogami</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>Non interrogarmi</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>In ordine</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Un nuovo giro: premi «Altro calcolo» per il primo calcolo.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Verifica: il punteggio è visibile.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Esercizio: il punteggio è nascosto.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Giusto: %1 fa %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Sbagliato: %1 fa %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Punti: %1 giusti, %2 sbagliati, %3 in tutto, %4 per cento.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>Il giro è finito.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>per</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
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
        <translation>Aiuto 1 – Informazioni generali</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Altri programmi disponibili su:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Questo programma è stato ideato da Corvanel Associates</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Per qualsiasi domanda scrivi a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
