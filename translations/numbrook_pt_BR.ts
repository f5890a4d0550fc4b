<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AgreementStore</name>
    <message>
        <location filename="../src/shell/agreementstore.cpp" line="+28"/>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong (one of the texts below).</extracomment>
        <translation>Não foi possível ler o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <location line="+18"/>
        <source>the file is not readable (%1)</source>
        <translation>o arquivo não pode ser lido (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="-25"/>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <extracomment>%1 is the file&apos;s size in bytes, always more than a million.</extracomment>
        <translation>
            <numerusform>o arquivo é grande demais (%1 byte) para ser o texto dos termos</numerusform>
            <numerusform>o arquivo é grande demais (%1 bytes) para ser o texto dos termos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>reading past the end of the file</source>
        <translation>leitura além do fim do arquivo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no folder of the user&apos;s own is known</source>
        <translation>não se conhece nenhuma pasta própria do usuário</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the folder cannot be created</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <extracomment>%1 and %3 are the paths of the two places tried, %2 and %4 what went wrong at each.</extracomment>
        <translation>Não foi possível registrar a aceitação dos termos. “%1”: %2. “%3”: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <location filename="../src/drill/facepicture.cpp" line="+48"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>the picture is cut short</source>
        <translation>a imagem está incompleta</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the picture&apos;s size is not plausible</source>
        <translation>o tamanho da imagem não é plausível</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the picture file&apos;s path, %2 what went wrong (one of the texts below).</extracomment>
        <translation>Não foi possível mostrar a imagem “%1”: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is too large to be a face picture</source>
        <translation>o arquivo é grande demais para ser uma imagem de carinha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is not a picture</source>
        <translation>o arquivo não é uma imagem</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../src/app/handler.h" line="+47"/>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../src/web/pagestart.cpp" line="+26"/>
        <source>en</source>
        <extracomment>The language of this translation as a web page names it (a BCP 47 tag: &quot;de&quot;, &quot;pt-BR&quot;, &quot;zh-CN&quot;), so that a screen reader reads the page in it.</extracomment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read %1 with a screen reader</source>
        <extracomment>The first thing a screen reader meets on the web page: a button that makes the program&apos;s controls readable. %1 is the program&apos;s name.</extracomment>
        <translation>Ler o %1 com um leitor de tela</translation>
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
        <translation>As informações do sistema não estão disponíveis no momento.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <location filename="../src/app/version.cpp" line="+12"/>
        <source>Version %1.%2.%3</source>
        <extracomment>The version line of the welcome screen: %1.%2.%3 are the version&apos;s three numbers.</extracomment>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/web/page/pagetexts.js" line="+50"/>
        <source>Loading...</source>
        <extracomment>Shown while the web page fetches and starts the program.</extracomment>
        <translation>Carregando...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This browser cannot run %1: it has no WebAssembly. Open this page in an up-to-date web browser, or ask the person who looks after this computer.</source>
        <extracomment>Shown where the web browser cannot run programs compiled for the web (WebAssembly). %1 is the program&apos;s name.</extracomment>
        <translation>Este navegador não consegue executar o %1: ele não tem WebAssembly. Abra esta página em um navegador atualizado ou peça ajuda à pessoa que cuida deste computador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This browser cannot run %1: it is too old. Open this page in an up-to-date web browser, or ask the person who looks after this computer.</source>
        <extracomment>Shown where the web browser is too old for the program&apos;s page. %1 is the program&apos;s name.</extracomment>
        <translation>Este navegador não consegue executar o %1: ele é antigo demais. Abra esta página em um navegador atualizado ou peça ajuda à pessoa que cuida deste computador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be loaded: this computer is offline, and %1 needs the network once to keep itself for later. Connect to the network and reload the page.</source>
        <extracomment>Shown where the program&apos;s files could not be fetched while the computer is offline. %1 is the program&apos;s name.</extracomment>
        <translation>Não foi possível carregar o %1: este computador está sem conexão, e o %1 precisa da rede uma vez para se guardar para depois. Conecte-se à rede e recarregue a página.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be loaded. Reload the page to try again.</source>
        <extracomment>Shown where the program&apos;s files could not be fetched. %1 is the program&apos;s name.</extracomment>
        <translation>Não foi possível carregar o %1. Recarregue a página para tentar de novo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not go on here: %2. Reload the page to start it again.</source>
        <extracomment>Shown where the program stopped with an error in the web browser. %1 is the program&apos;s name, %2 the error&apos;s own words (or &quot;an error&quot;).</extracomment>
        <translation>O %1 não pôde continuar aqui: %2. Recarregue a página para começar de novo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an error</source>
        <extracomment>Stands for the words of an error that has none, in &quot;could not go on here: %2&quot;.</extracomment>
        <translation>um erro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: practise the times tables from 0 to 12. Type the product, check it, and see a happy or a sad face; tests of twelve questions keep the score.</source>
        <extracomment>The page&apos;s description, which search engines show under its name. %1 is the program&apos;s name.</extracomment>
        <translation>%1: pratique a tabuada de 0 a 12. Digite o produto, confira e veja uma carinha feliz ou triste; testes de doze perguntas contam os pontos.</translation>
    </message>
</context>
<context>
    <name>WebPlatform</name>
    <message>
        <location filename="../src/platform/web/webplatform.cpp" line="+113"/>
        <source>%1 has ended. Reload the page to start it again.</source>
        <extracomment>Shown in the web browser, in the program&apos;s place, once it has ended (the menu&apos;s Exit, or the terms declined). %1 is the program&apos;s name.</extracomment>
        <translation>O %1 foi encerrado. Recarregue a página para começar de novo.</translation>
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
        <translation>&amp;Info do sistema...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>O Numbrook é gratuito para usar em casa e na escola. Ele não tem nenhum tipo de garantia.</translation>
    </message>
</context>
<context>
    <name>numbrook::DrillWindow</name>
    <message>
        <location filename="../src/drill/drillwindow.cpp" line="+79"/>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+126"/>
        <source>Multiplicand</source>
        <extracomment>The first factor of the problem, the number of the chosen table. The caption stands left of that number, in the row above the times sign: the school word for a factor, or &quot;1st number&quot;.</extracomment>
        <translation>1º fator</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+122"/>
        <source>Multiplier</source>
        <extracomment>The second factor of the problem. The caption stands just before the times sign and that number (&quot;Multiplier X 7&quot;): the school word for a factor, or &quot;2nd number&quot;.</extracomment>
        <translation>2º fator</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Product </source>
        <extracomment>Caption of the box the child types the product into. The help texts name this box.</extracomment>
        <translation>Produto</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+107"/>
        <source>Answer</source>
        <extracomment>Caption of the box that shows the correct product after a check (the child types into the Product box, not here): a word such as &quot;Solution&quot; or &quot;Correct answer&quot;.</extracomment>
        <translation>Solução</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Score:</source>
        <extracomment>Heading of the score, shown in test mode above four counts.</extracomment>
        <translation>Placar:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+303"/>
        <source>Right</source>
        <extracomment>Score caption before the number of right answers; also the name of a happy face.</extracomment>
        <translation>Certo</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+300"/>
        <source>Wrong</source>
        <extracomment>Score caption before the number of wrong answers; also the name of a sad face.</extracomment>
        <translation>Errado</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Total</source>
        <extracomment>Score caption before the number of answers checked.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percent</source>
        <extracomment>Score caption before the percentage of right answers (the number is shown without &quot;%&quot;): a noun, such as &quot;Percentage&quot;.</extracomment>
        <translation>Percentual</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Mode</source>
        <extracomment>Title of the choice of the order of the problems: &quot;Sequential&quot; or &quot;Random&quot;.</extracomment>
        <translation>Escolha a ordem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Table</source>
        <extracomment>Title of the choice of the times table, 0 to 12.</extracomment>
        <translation>Escolha a tabuada</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Next Problem</source>
        <extracomment>Button that puts up the next problem. The help and a spoken text name it.</extracomment>
        <translation>Próxima conta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Answer</source>
        <extracomment>Button that checks the typed product and shows the correct one. The help names it.</extracomment>
        <translation>Conferir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Over</source>
        <extracomment>Button that clears the score and the problem. The help names it.</extracomment>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test Me</source>
        <extracomment>Button that starts a test: rounds of twelve problems with the score shown.</extracomment>
        <translation>Fazer teste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Test Me</source>
        <extracomment>Button that ends the test and goes back to practice, the score hidden; the counterpart of &quot;Test Me&quot; beside it.</extracomment>
        <translation>Parar teste</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sequential</source>
        <extracomment>The problems of a table in order: 1, 2, 3 ...</extracomment>
        <translation>Em ordem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random</source>
        <extracomment>The problems of a table in no order.</extracomment>
        <translation>Misturado</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Product</source>
        <extracomment>What a screen reader calls the box the child types the product into.</extracomment>
        <translation>Produto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>times</source>
        <extracomment>What a screen reader says for the times sign &quot;X&quot; between the two factors, as in &quot;6 times 7&quot;.</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <location filename="../src/drill/spokentexts.cpp" line="+76"/>
        <source>A new round: press Next Problem for its first problem.</source>
        <extracomment>Spoken. &quot;Next Problem&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>Uma nova rodada: aperte “Próxima conta” para a primeira conta.</translation>
    </message>
    <message>
        <location filename="../src/drill/drillwindow.cpp" line="+188"/>
        <source>Test mode: the score is shown.</source>
        <extracomment>Spoken when &quot;Test Me&quot; is pressed: the score is now on show.</extracomment>
        <translation>Modo teste: o placar está à mostra.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Practice mode: the score is hidden.</source>
        <extracomment>Spoken when &quot;Don&apos;t Test Me&quot; is pressed: back to practice, the score hidden.</extracomment>
        <translation>Modo treino: o placar está escondido.</translation>
    </message>
    <message>
        <location filename="../src/drill/spokentexts.cpp" line="-53"/>
        <source>%1 times %2</source>
        <extracomment>Spoken problem: %1 and %2 are its two factors, as in &quot;6 times 7&quot;.</extracomment>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Right: %1 is %2.</source>
        <extracomment>Spoken after a right answer: %1 is the problem (&quot;6 times 7&quot;), %2 its product.</extracomment>
        <translation>Certo: %1 é %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong: %1 is %2.</source>
        <extracomment>Spoken after a wrong answer: %1 is the problem (&quot;6 times 7&quot;), %2 its product.</extracomment>
        <translation>Errado: %1 é %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n right</source>
        <extracomment>Part of the spoken score: the number of right answers.</extracomment>
        <translation>
            <numerusform>acertos: %n</numerusform>
            <numerusform>acertos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n wrong</source>
        <extracomment>Part of the spoken score: the number of wrong answers.</extracomment>
        <translation>
            <numerusform>erros: %n</numerusform>
            <numerusform>erros: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n total</source>
        <extracomment>Part of the spoken score: the number of answers checked.</extracomment>
        <translation>
            <numerusform>total: %n</numerusform>
            <numerusform>total: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n percent</source>
        <extracomment>Part of the spoken score: the percentage of right answers.</extracomment>
        <translation>
            <numerusform>%n por cento</numerusform>
            <numerusform>%n por cento</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score: %1, %2, %3, %4.</source>
        <extracomment>Spoken score in test mode: %1 to %4 are the four counts, said as &quot;3 right&quot;, &quot;1 wrong&quot;, &quot;4 total&quot; and &quot;75 percent&quot;.</extracomment>
        <translation>Placar: %1, %2, %3, %4.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>The round is over.</source>
        <translation>A rodada acabou.</translation>
    </message>
</context>
<context>
    <name>numbrook::HelpWindow</name>
    <message>
        <location filename="../src/info/helpwindow.cpp" line="+20"/>
        <source>Help 1 -- General Information</source>
        <extracomment>Window title: join the number and the name as in the title &quot;Help 4 Multiplication&quot; of the other help window.</extracomment>
        <translation>Ajuda 1 – Informações gerais</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>3. Other software is available at:  </source>
        <extracomment>The maker&apos;s web address follows beside it, on the same line.</extracomment>
        <translation>3. Veja outros programas em:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. This program was designed by %1</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>4. Este programa foi criado pela %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to:</source>
        <extracomment>The maker&apos;s name and postal address follow under it.</extracomment>
        <translation>5. Envie as suas dúvidas para:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>numbrook::MainWindow</name>
    <message>
        <location filename="../src/shell/mainwindow.cpp" line="+30"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <comment>quit the program</comment>
        <extracomment>Menu item that ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>numbrook::MultiplicationHelpWindow</name>
    <message>
        <location filename="../src/info/multiplicationhelpwindow.cpp" line="+16"/>
        <source>Help 4 Multiplication</source>
        <extracomment>Window title: join the number and the name as in the title &quot;Help 1 -- General Information&quot; of the other help window.</extracomment>
        <translation>Ajuda 4 – Multiplicação</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mulltiplication Help</source>
        <translation>Ajuda: Multiplicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Escolha os números para as suas contas de multiplicar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Put the answer in the Product box.</source>
        <extracomment>&quot;Product&quot; is the caption of the box the child types the product into: quote it as the box is captioned. &quot;The answer&quot; is what the child works out, not the box called &quot;Answer&quot;.</extracomment>
        <translation>2. Digite o resultado na caixa “Produto”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <extracomment>&quot;Check Answer&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>3. Clique no botão “Conferir” para ver a solução e atualizar o seu placar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <extracomment>&quot;Start Over&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>4. Clique no botão “Recomeçar” para zerar o seu placar e começar tudo de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>numbrook::TermsWindow</name>
    <message>
        <location filename="../src/shell/termswindow.cpp" line="+46"/>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Software License Agreement</source>
        <translation>Contrato de Licença</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Você precisa ler o Contrato de Licença para continuar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>I accept terms of the  License.</source>
        <translation>Aceito os termos da licença.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I do not accept terms of the  License.</source>
        <translation>Não aceito os termos da licença.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;</source>
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>numbrook::WelcomeScreen</name>
    <message>
        <location filename="../src/shell/welcomescreen.cpp" line="+14"/>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
</context>
</TS>
