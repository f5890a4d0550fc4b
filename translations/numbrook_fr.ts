<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire le fichier &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>le fichier est illisible (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>le fichier est trop volumineux (%1&#xa0;octets) pour être le texte de la licence</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>aucun dossier personnel de l&apos;utilisateur n&apos;est connu</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>Impossible d&apos;enregistrer l&apos;acceptation de la licence. &quot;%1&quot;&#xa0;: %2. &quot;%3&quot;&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>l&apos;image est incomplète</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>la taille de l&apos;image n&apos;est pas plausible</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;afficher l&apos;image &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>le fichier est trop volumineux pour être une image de visage</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>le fichier n&apos;est pas une image</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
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
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Numbrook est gratuit, à la maison comme à l&apos;école. Il est fourni sans aucune garantie.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Tu dois lire le contrat de licence pour continuer.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>J&apos;accepte la licence.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Je n&apos;accepte pas la licence.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Aide 4 – Multiplication</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Aide à la multiplication</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Choisis les nombres de tes multiplications.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Écris le résultat dans la case «&#xa0;Produit&#xa0;».</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Clique sur «&#xa0;Vérifier&#xa0;» pour voir la bonne réponse et mettre ton score à jour.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Clique sur «&#xa0;Recommencer&#xa0;» pour effacer ton score et tout reprendre à zéro.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>1er facteur</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>2e facteur</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Choisis l&apos;ordre</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Choisis une table</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Calcul suivant</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Teste-moi</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>Fin du test</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Nouvelle manche : appuie sur « Calcul suivant » pour le premier calcul.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Mode test : le score est affiché.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Mode entraînement : le score est caché.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Juste : %1 font %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Faux : %1 font %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Score : %1 justes, %2 faux, %3 en tout, %4 pour cent.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>La manche est terminée.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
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
        <translation>Aide 1 – Informations générales</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. D&apos;autres logiciels sur&#xa0;:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Ce logiciel a été conçu par Corvanel Associates</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Pour toute question, écrire à&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
